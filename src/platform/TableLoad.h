#pragma once

#include <QString>
#include <chrono>
#include <exception>
#include <functional>
#include <future>
#include <memory>
#include <mutex>

#include "platform/Database.h"
#include "platform/Recordset.h"

class QThread;

namespace orv::db {

// One table's snapshot (Recordset::openTable) read on a thread of its own
// from the moment this is made, on a connection that thread opens and alone
// uses, so that a start reads the entries while its splash window shows.
// take() waits for what is left of the read and hands the connection and the
// rows over whole to the thread that made the load (the recordset then
// belongs to it); nothing sees either before. Dropped untaken, the read is
// cut short and waited for, so a run ending early neither crashes nor hangs.
class TableLoad {
public:
    struct Result {
        std::shared_ptr<Connection> connection;  // null when opening failed
        std::unique_ptr<Recordset> rows;         // null when opening or reading failed
        std::exception_ptr failure;              // what opening or reading threw
    };
    using Opener = std::function<std::shared_ptr<Connection>()>;

    TableLoad(Opener open, QString table, QString orderBy, QString keyColumn);
    ~TableLoad();
    TableLoad(const TableLoad&) = delete;
    TableLoad& operator=(const TableLoad&) = delete;

    // Whether the read has ended, waiting `wait` at most for it: a thread
    // that must stay responsive waits in such steps before it takes.
    bool done(std::chrono::milliseconds wait) const;
    // Once only: waits, then hands everything over.
    Result take();

private:
    Result run(const Opener& open, const QString& table, const QString& orderBy, const QString& keyColumn);
    void reading(const Connection* c);

    QThread* receiver_;
    std::mutex m_;
    bool cancelled_ = false;
    const Connection* reading_ = nullptr;  // the connection a read runs on, for cutting it short
    std::future<Result> running_;          // last: the thread starts once the rest is ready
};

}  // namespace orv::db
