// A shared library opened while the program runs (SDL_LoadObject) and its functions looked up
// by name, so that a library needed only by some runs costs the others nothing at start. A
// library or function that cannot be found is an error message, never a crash.
#pragma once

#include <mutex>
#include <string>

namespace engine {

class SharedLibrary {
public:
    // Opens `file`, a name the system loader finds (a soname such as "libSDL2_ttf-2.0.so.0").
    // The library stays loaded to the end of the process: pointers to its functions are kept.
    // An empty name opens nothing: the functions are linked into the program and taken by
    // address (see VET_FIND_FUNCTION).
    explicit SharedLibrary(const std::string& file);
    SharedLibrary(const SharedLibrary&) = delete;
    SharedLibrary& operator=(const SharedLibrary&) = delete;

    // True while the library is open and every function asked for was found.
    bool ok() const { return error_.empty(); }
    // The first failure: the library that did not open or the function that is missing.
    const std::string& error() const { return error_; }

    // The function `name` as a pointer of type F, or null (and an error) when the library does
    // not have it. The type is the caller's promise, taken from the library's own header.
    template <class F>
    void Find(const char* name, F& slot) {
        slot = reinterpret_cast<F>(Address(name, true));
    }
    // The same for a function that older versions of the library lack: null is no error.
    template <class F>
    void FindOptional(const char* name, F& slot) {
        slot = reinterpret_cast<F>(Address(name, false));
    }

private:
    void* Address(const char* name, bool required);

    std::string file_;
    void* handle_ = nullptr;
    std::string error_;
};

// A library's table of functions: a struct of function pointers that `fill` sets from the
// library, loaded at most once per process. Load may run on any thread; a second caller waits
// until the first has finished, so a use that comes while a background load is under way
// waits for it instead of loading again.
template <class Table>
class OnDemandLibrary {
public:
    using Fill = void (*)(SharedLibrary& library, Table& table);

    OnDemandLibrary(std::string file, Fill fill) : file_(std::move(file)), fill_(fill) {}

    void Load() {
        std::call_once(loaded_, [this] {
            SharedLibrary library(file_);
            fill_(library, table_);
            ok_ = library.ok();
            error_ = library.error();
            if (!ok_) table_ = Table{};  // half a table must not look usable
        });
    }
    // The table, or null when the library or one of its functions is missing (error() says which).
    const Table* Get() {
        Load();
        return ok_ ? &table_ : nullptr;
    }
    // Empty until a failed load.
    const std::string& error() {
        Load();
        return error_;
    }

private:
    std::string file_;
    Fill fill_;
    std::once_flag loaded_;
    Table table_{};
    bool ok_ = false;
    std::string error_;
};

}  // namespace engine

// Sets `table.NAME` to the library's function PREFIX##NAME. Where the engine opens the library
// at run time this looks the name up; where the library is linked in (the browser build) it is
// the function's own address. The pointer's type comes from the library's header either way.
#if VET_LOAD_SDL_LIBRARIES
#define VET_FIND_FUNCTION(library, table, prefix, name) (library).Find(#prefix #name, (table).name)
#define VET_FIND_OPTIONAL_FUNCTION(library, table, prefix, name) (library).FindOptional(#prefix #name, (table).name)
#else
#define VET_FIND_FUNCTION(library, table, prefix, name) ((void)(library), (table).name = &::prefix##name)
#define VET_FIND_OPTIONAL_FUNCTION VET_FIND_FUNCTION
#endif
