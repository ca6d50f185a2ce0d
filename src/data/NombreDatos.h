// Names read from data files, saves or mission texts that the program turns into paths of the
// data folder. Such a name must stay inside the folder it is looked up in: it may not climb out
// with "..", start at the root (a leading backslash or slash, which also covers "\\server"
// names) or name a drive ("C:").
#pragma once

// Whether a name taken from data may be appended to a data folder.
bool IsNombreDatosSeguro(const char* nombre);
