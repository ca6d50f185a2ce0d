// What the key configuration window edits: one entry per command button of the in-game interface,
// each with the letter key of its command and the group of commands that share one letter. The
// entries come from the player's key mapping (or the default one), the interface layout and the
// groups file; saving rebuilds the player's mapping from the default file's bindings.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "EngineGrafico/Grafico2D/GELibreriaGrafica.h"

class GEImagen;
class NodoDatos;
class SistemaFicheros;

struct EntradaConfTecla {
    int32_t elemento = 0;  // interface element index, 1..NUM_ELEMENTOS_INTERFAZ when valid
    std::unique_ptr<GELibreriaGrafica> libreria;  // the button's own library, owned
    GEImagen* imagen = nullptr;  // in that library (or the loader's), not owned
    uint32_t ayuda = 0;  // four-character tooltip text id, first letter in the high byte
    std::string comando;  // the command's name in the key mapping
    char letra = 0;  // 'A'..'Z', 0 for none
    uint32_t personajes = 0;  // character type bits
    int32_t grupo = -1;
    bool escrita = false;

    // Shown (drawn, counted, given letters): an image, some character, not a shared key's half.
    bool IsMostrada() const;
};

// Finds a button's picture: the library file (a name under "DATA\INTERFAZ\") and the image in
// it. False when either is missing; the entry then stays hidden.
class CargadorImagenesConfTeclado {
public:
    virtual bool Carga(const char* libreria, const char* imagen, EntradaConfTecla& entrada) = 0;

protected:
    ~CargadorImagenesConfTeclado() = default;
};

// The loader of the game: the library from the interface folder through the file system.
class CargadorLibreriasConfTeclado : public CargadorImagenesConfTeclado {
public:
    bool Carga(const char* libreria, const char* imagen, EntradaConfTecla& entrada) override;
};

class ModeloConfTeclado {
public:
    static constexpr const char* FICHERO_JUGADOR = "OUTPUT\\MAPEADOINPUT.MSB";
    static constexpr const char* FICHERO_DEFECTO = "DATA\\INTERFAZ\\MAPEADOINPUT.MSB";
    static constexpr const char* FICHERO_INTERFAZ = "DATA\\INTERFAZ\\INTERFAZ.MSB";
    static constexpr const char* FICHERO_GRUPOS = "DATA\\INTERFAZ\\GRUPOSACCIONES.MSB";
    // Group numbers of the groups file beyond this are refused (the command gets a group of its
    // own), so that a bad file cannot make the window count millions of groups.
    static constexpr int32_t MAX_GRUPO = 1023;
    // Character type bits.
    static constexpr uint32_t GRUPO = 0x1, MIRELDA = 0x2, FRANCOTIRADOR = 0x4, LANCHERO = 0x8, CONDUCTOR = 0x10,
                              ESPIA = 0x20, RATERO = 0x40, ARTIFICIERO = 0x80, COMANDO = 0x100, ALIADOS = 0x200,
                              TODOS = 0x1FE;

    // What choosing a letter for a group did.
    enum Resultado : int32_t { NO_LETRA = 0, SIN_CAMBIO, OCUPADA, ASIGNADA };

    // Reads the mapping (the player's unless `porDefecto`, falling back to the default), the
    // interface and the groups through the data file manager. False, with nothing loaded, when
    // one of them is missing.
    bool Carga(bool porDefecto, CargadorImagenesConfTeclado& cargador);
    // The same from nodes already read: the mapping's MAPEADO_JVKEYS, the interface's BOTONES
    // and DUENOS, the groups' GRUPOS_TECLAS_ACCIONES.
    void CargaDeNodos(const NodoDatos* jvkeys, const NodoDatos* botones, const NodoDatos* duenos,
                      const NodoDatos* grupos, CargadorImagenesConfTeclado& cargador);
    void Vacia();

    const std::vector<EntradaConfTecla>& GetEntradas() const { return entradas; }
    int32_t GetNumGrupos() const { return numGrupos; }
    // A group with at least one shown entry.
    bool IsGrupoMostrado(int32_t grupo) const;
    // The group's letter: that of its first entry with one; 0 for none.
    char GetLetraGrupo(int32_t grupo) const;
    // Some shown entry has the letter.
    bool IsLetraUsada(char letra) const;
    // The group of another group's shown entry with the letter, -1 when it is free.
    int32_t GetGrupoConLetra(char letra, int32_t excepto) const;

    // The player pressed `letra` for the group: outside 'A'..'Z' NO_LETRA; the group's own letter
    // SIN_CAMBIO; a letter of another group OCUPADA (nothing changed, `Intercambia` on yes);
    // otherwise every entry of the group gets it.
    Resultado EligeLetra(int32_t grupo, char letra);
    // The group takes the letter and the group that had it takes the group's old letter.
    void Intercambia(int32_t grupo, char letra);

    // The player's mapping rebuilt from the default file's root: its joystick ranges, its
    // bindings in order (a shown entry's command with its letter, or dropped without one; other
    // commands as they stand), then shown entries with letters the default file lacks.
    std::string TextoMapeado(const NodoDatos* defecto);
    // Writes that text to the player's mapping, replacing the old file only once the new one is
    // whole. 0 on success.
    int32_t Graba(SistemaFicheros& sistema);

private:
    std::vector<EntradaConfTecla> entradas;
    int32_t numGrupos = 0;
};
