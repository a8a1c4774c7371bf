// The short hidden names under which a save writes its new file beside the file it replaces, the
// lock and the mark by which a save holds and knows its temporary, and the clearing of the
// temporaries that a killed save left behind.
//
// A save killed after its new file got a name and before the rename leaves that name. The next
// save into the folder removes such a name only when a save of its own user made the file and no
// running save holds it: a save locks its new file (flock) and marks it (an extended attribute
// that names the file's own inode, so that no copy carries it) before the file has a name, and
// keeps the lock until the name is gone. A file of another user is never touched, nor one whose
// mark cannot be read: where the file system keeps no extended attributes, a killed save's
// leftover stays until it is removed by hand.
#pragma once
#include <string>
#include <string_view>

namespace files {

// The extended attribute that marks a save's temporary; the new file loses it once renamed.
inline const std::string temporary_mark = "user.vex.temporary";

// ".vex-" and six letters or digits, in `folder`: short, so that a target name of any allowed
// length still leaves room for it; hidden, so that no directory listing of the programs shows it.
std::string temporary_name(const std::string& folder);

// Whether a folder entry's name has the form of temporary_name's.
bool is_temporary_name(std::string_view entry);

// Locks and marks the new file open on `fd` as a running save's; the lock lasts while a
// descriptor of that open file does. Where the file system has no locks, no leftover is ever
// taken for free; where it takes no mark, none is ever taken for one of ours.
void hold_temporary(int fd);

// Takes the mark off the new file once its temporary name is gone (by a rename over the target).
void release_temporary(int fd);

// Removes from `folder` the temporaries that a save of this user made and no running save holds.
// A name is left alone when it is not a plain file of one link, when another user owns it, when it
// cannot be opened, when it lacks the mark of its own inode (or the mark cannot be read), or when
// it changed in the last few seconds (a save that makes its temporary by name marks and locks it
// just after making it).
void remove_leftover_temporaries(const std::string& folder);

}  // namespace files
