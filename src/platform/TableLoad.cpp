#include "platform/TableLoad.h"

#include <QThread>

namespace orv::db {

TableLoad::TableLoad(Opener open, QString table, QString orderBy, QString keyColumn)
    : receiver_(QThread::currentThread()) {
    running_ = std::async(std::launch::async,
                          [this, open = std::move(open), table = std::move(table), orderBy = std::move(orderBy),
                           keyColumn = std::move(keyColumn)] { return run(open, table, orderBy, keyColumn); });
}

TableLoad::~TableLoad() {
    {
        const std::lock_guard lock(m_);
        cancelled_ = true;
        // Safe from another thread while the connection stays open, which
        // it does until the reading thread has cleared reading_.
        if (reading_) reading_->interrupt();
    }
    if (running_.valid()) running_.wait();
}

bool TableLoad::done(std::chrono::milliseconds wait) const {
    return running_.wait_for(wait) == std::future_status::ready;
}

TableLoad::Result TableLoad::take() { return running_.get(); }

void TableLoad::reading(const Connection* c) {
    const std::lock_guard lock(m_);
    reading_ = c;
}

TableLoad::Result TableLoad::run(const Opener& open, const QString& table, const QString& orderBy,
                                 const QString& keyColumn) {
    Result r;
    try {
        r.connection = open();
        {
            const std::lock_guard lock(m_);
            if (cancelled_) return r;
            reading_ = r.connection.get();
        }
        std::unique_ptr<Recordset> rows = Recordset::openTable(r.connection, table, orderBy, keyColumn);
        reading(nullptr);
        // Made here, used there: its events and deletion go to the thread
        // that takes it.
        rows->moveToThread(receiver_);
        r.rows = std::move(rows);
    } catch (...) {
        reading(nullptr);
        r.failure = std::current_exception();
    }
    return r;
}

}  // namespace orv::db
