// The demo data set's writers of graphic libraries, fonts and pictures, compiled into the tests so
// that the fixtures are written exactly as the demo data set writes them.
#include "../../demo/formatos/EscritorBytes.cpp"
#include "../../demo/formatos/EscritorFuentes.cpp"
#include "../../demo/formatos/EscritorGRL.cpp"
#include "../../demo/formatos/EscritorImagenes.cpp"
