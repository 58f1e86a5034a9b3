#pragma once

namespace orv {

// The four layouts in which the maintenance window `Update` is opened.
enum class EntryEditMode { Update, Add, CopyAdd, Delete };

}  // namespace orv
