#pragma once

namespace hangars {

// A shared library that the game opens while it runs, rather than being linked with it, and the functions
// that it takes from it. Unless it is kept, the library is closed again with this object.
class LoadedLibrary {
public:
    explicit LoadedLibrary(const char* file);
    LoadedLibrary(const LoadedLibrary&) = delete;
    LoadedLibrary& operator=(const LoadedLibrary&) = delete;
    ~LoadedLibrary();

    // A function that is missing is left null, and the library incomplete.
    template <typename Function>
    void Find(const char* name, Function*& function) {
        function = reinterpret_cast<Function*>(Symbol(name));
        isComplete_ = isComplete_ && function != nullptr;
    }

    // Whether the file opened and every function was found. Then it stays loaded for as long as the process,
    // as a linked library would.
    bool KeepIfComplete();

private:
    void* Symbol(const char* name) const;

    void* handle_ = nullptr;
    bool isComplete_ = false;
};

}  // namespace hangars
