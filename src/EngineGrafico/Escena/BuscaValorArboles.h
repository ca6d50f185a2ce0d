// Look-ups of a section that may be written inline or in a data file of its own, and of a key in
// two trees where the second (a saved game, a mission's override) takes precedence.
#pragma once

class FicheroDatos;
class NodoDatos;

// The child `clave` of the second node when it exists and has it; otherwise the child `clave` of
// the first node (null when the first node is null or lacks it).
NodoDatos* BuscaValorEnArboles(const NodoDatos* primero, const NodoDatos* segundo, const char* clave);

// The section `claveInline` of the node, or, when the node has the member `claveFichero`, the root
// of the data file that member names under `carpeta` ("%s%s", the folder first). True only when
// that file was loaded: `resultado` is then its root and `fichero` the loaded file, which the caller
// gives back to the data-file manager. Otherwise `resultado` is the inline section (possibly null),
// `fichero` is null and the answer is false; a file name that would climb out of the data folder
// is not loaded.
bool BuscaValorEnDosClaves(const NodoDatos* nodo, const char* claveInline, const char* claveFichero,
                           const char* carpeta, NodoDatos*& resultado, FicheroDatos*& fichero);
