// The short hidden names under which a save writes its new file beside the file it replaces, the
// lock by which a running save holds its temporary, and the clearing of the names that a killed
// save left behind.
//
// A save killed after its new file got a name and before the rename leaves that name. The next
// save into the folder removes every name of this form that no running save holds: a save locks
// its new file (flock) before the file has a name and keeps the lock until the name is gone.
#pragma once
#include <string>
#include <string_view>

namespace files {

// ".vex-" and six letters or digits, in `folder`: short, so that a target name of any allowed
// length still leaves room for it; hidden, so that no directory listing of the programs shows it.
std::string temporary_name(const std::string& folder);

// Whether a folder entry's name has the form of temporary_name's.
bool is_temporary_name(std::string_view entry);

// Locks the new file open on `fd` as a running save's; the lock lasts while a descriptor of that
// open file does. Where the file system has no locks, no leftover is ever taken for free.
void hold_temporary(int fd);

// Removes from `folder` the temporaries that no running save holds. A name is left alone when it
// is not a plain file of one link, when it cannot be opened, or when it changed in the last few
// seconds (a save that makes its temporary by name locks it just after making it).
void remove_leftover_temporaries(const std::string& folder);

}  // namespace files
