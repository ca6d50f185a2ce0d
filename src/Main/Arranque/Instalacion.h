// Where the game is installed: the install folder (base of the packs and of the loose data files),
// the disc folder (the second look-up of the second pack, and images and videos read from the disc)
// and an extra mission entry. They come from the settings that stand in for the registry key
// "SOFTWARE\Vorn\Brdl2\1.0"; both folders default to the current folder.
//
// Folders use the game's own convention: backslash separators, ending with a backslash unless empty.
#pragma once

#include <string>

class Instalacion {
public:
    Instalacion() = default;
    ~Instalacion() { Libera(); }

    // Defaults first, then the settings' string values DirIns, DirCd and ExtraMision (names
    // compared ignoring case; empty values are skipped). Returns 0.
    int Lee();
    void Libera();

    bool IsInicializado() const { return inicializado; }
    const char* GetDirIns() const { return dirIns.c_str(); }
    const char* GetDirCd() const { return dirCd.c_str(); }
    // Null when the settings give none.
    const char* GetExtraMision() const { return tieneExtraMision ? extraMision.c_str() : nullptr; }

    // A folder in the game's convention: '/' becomes '\', and a trailing '\' is added unless empty.
    static std::string NormalizaCarpeta(const std::string& carpeta);

private:
    bool inicializado = false;
    bool tieneExtraMision = false;
    std::string extraMision;
    std::string dirCd;
    std::string dirIns;
};

extern Instalacion* g_Instalacion;
