#pragma once

#include <QString>
#include <stdexcept>

namespace orv {

// The one error type of the program. Handlers branch on `number`, which keeps
// the classic run-time error numbers (53 file not found, 3021 no current row,
// -2147467259 unspecified database failure, ...).
class AppError : public std::runtime_error {
public:
    AppError(long number, QString source, QString description);

    long number() const { return number_; }
    const QString& source() const { return source_; }
    const QString& description() const { return description_; }

private:
    long number_;
    QString source_;
    QString description_;
};

// Error numbers that callers compare against.
namespace err {
inline constexpr long TypeMismatch = 13;
inline constexpr long FileNotFound = 53;
inline constexpr long InputPastEnd = 62;
inline constexpr long PermissionDenied = 70;
inline constexpr long PathFileAccess = 75;
inline constexpr long PathNotFound = 76;
inline constexpr long InvalidUseOfNull = 94;
inline constexpr long InvalidPicture = 481;
inline constexpr long RegexSyntax = 5017;
inline constexpr long BadCriterion = 3001;
inline constexpr long NoCurrentRecord = 3021;
inline constexpr long ObjectClosed = 3704;
inline constexpr long Unspecified = -2147467259;     // 0x80004005
inline constexpr long BadStatement = -2147217900;    // 0x80040E14
inline constexpr long ErrorsOccurred = -2147217887;  // 0x80040E21
inline constexpr long RowChanged = -2147217864;      // 0x80040E38
inline constexpr long AuthFailed = -2147217843;      // 0x80040E4D
// Failures of the dictionary file itself, each told in its own words.
inline constexpr long OutOfMemory = 7;
inline constexpr long DeviceIO = 57;
inline constexpr long DiskFull = 61;
inline constexpr long DatabaseReadOnly = 3027;
inline constexpr long DatabaseDamaged = 3049;
inline constexpr long ChangedElsewhere = 3197;  // the row differs from what the window read
inline constexpr long DatabaseLocked = 3260;
}  // namespace err

}  // namespace orv
