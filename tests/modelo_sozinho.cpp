// A program of the whole model and nothing else: tests/CMakeLists.txt links every one of
// the model's objects into it, with no library but those the model names itself, so
// that a call from the model into the program's own code (raster's writer of numbers, its
// picture, the geometry's turn) fails to link. Running it proves nothing more.
int main() {
    return 0;
}
