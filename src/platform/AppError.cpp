/*
 * Carries an error's number, source and text; what() copies the text before it is moved.
 */
#include "platform/AppError.h"

namespace orv {

AppError::AppError(long number, QString source, QString description)
    : std::runtime_error(description.toStdString()),
      number_(number),
      source_(std::move(source)),
      description_(std::move(description)) {}

}  // namespace orv
