// The animation file writer of the demo data set, built into the tests that make fixtures with
// it (this test program links the graphics library alone).
#include "../../../demo/formatos/EscritorLDMB.cpp"
