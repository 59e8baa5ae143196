// The plane's types, with no code: what the program's geometry and its model both speak
// of, so that the model can take them without taking the geometry it is compared with.
#pragma once

// A point of the picture: x is a column position, y a row position.
struct Ponto {
    float x;
    float y;
};
