# Windows and macOS: not built or tested here (see "Other platforms" in the
# README). Every branch is guarded so that Linux builds never take it.
