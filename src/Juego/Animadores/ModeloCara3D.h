// The 3D head of a player character's portrait: its animation file (a set of expressions), the
// player that poses it, and five appearance tables that make the head's materials draw as others
// when the character is drowned, frozen, wounded or badly wounded. The tables come from a
// companion file named after the head's file with the extension "FAC", read from "DATA\ANIMS\":
//
//   ASPECTOS ( [ .NOMBRE Herido .TRADUCCIONES ( ( FROM TO ) ... ) ] ... )
//
// Of its first five entries, each one named after an appearance ("Normal", "Ahogado",
// "Congelado", "Herido", "Muy_Herido") takes the next table, in which every pair whose two
// materials the head has makes the first draw as the second; an entry of another name is skipped,
// a later entry of the same name wins, and an appearance no entry names draws the head's own
// materials. Materials are looked up by name (never used as numbers).
#pragma once

#include "Juego/Animadores/Secuencias3d.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class GEAnimacion3d;
class GEDatosAnimacion3d;
class NodoDatos;

constexpr int32_t NUM_APARIENCIAS_CARA = 5;
extern const char* const NombresAparienciaCara[NUM_APARIENCIAS_CARA];

// The appearance tables of a head of `n` materials, read from a companion file's root.
class TablasAparienciaCara {
public:
    // The head's material of a name, -1 when it has none.
    using BuscaMaterial = std::function<int32_t(const char*)>;

    // Reads "ASPECTOS"; false (no tables) when the list is missing.
    bool Lee(const NodoDatos* raiz, int32_t numMateriales, const BuscaMaterial& busca);
    void Libera();
    bool IsConTablas() const { return !tablas.empty(); }
    int32_t GetNumMateriales() const { return n; }
    // The table of appearance k: material i draws as material tabla[i]; the identity for an
    // appearance no entry named. Null without tables or for k outside 0 to 4.
    const int32_t* GetTabla(int32_t k) const;

private:
    int32_t n = 0;
    std::vector<int32_t> tablas;  // five tables of n, in the order the entries took them
    std::vector<int32_t> identidad;
    std::array<int32_t, NUM_APARIENCIAS_CARA> inicios{-1, -1, -1, -1, -1};
};

// The companion file of a head file: the three characters after the first "." of the path become
// "FAC" (a path without one gets ".FAC"), and the file name after the last "\" before that point
// is placed in "DATA\ANIMS\". False (refused) for a name that would leave the data folders or
// would not fit in 260 characters.
bool GetNombreFicheroAparienciaCara(const char* ruta, std::string& fichero);

// A portrait head's player moved on by one step of `paso` frames, carrying a cross-fade in progress
// one step further (its weight grows by one step over the fade's length); true when the time of
// its current animation changed.
bool PasoCabezaCara(GEAnimacion3d& reproductor, float paso);
// The head's current pose rendered at the scale, seen from the front (the camera turned a quarter
// turn), into a new picture; null without a mesh, at scale 0 or when nothing could be drawn.
std::unique_ptr<GEImagen> PintaCabezaCara(GEAnimacion3d& reproductor, float escala);

class ModeloCara3D : public CaraAnimada3d {
public:
    ModeloCara3D();
    ~ModeloCara3D() override;
    ModeloCara3D(const ModeloCara3D&) = delete;
    ModeloCara3D& operator=(const ModeloCara3D&) = delete;

    // Loads folder + name (the name alone without a folder) with 3D faces on, and its companion
    // file; always 0: a head or companion that does not load leaves a valid model without tables
    // (and without a head).
    int32_t Carga(const char* nombre, const char* carpeta);
    void Libera();

    // With 3D faces on, tables and 0 <= k < 5, the head draws with appearance k's table; false
    // (nothing changed) otherwise.
    bool AplicaAspecto(int32_t k);
    // The last sequence named so (letter case ignored), -1 for none; the selected one stays.
    int32_t BuscaSecuencia(const char* nombre) const;

    bool IsValido() const { return valido != 0; }
    bool IsConCabeza() const { return reproductor != nullptr; }
    const TablasAparienciaCara& GetTablas() const { return tablas; }
    int32_t GetNumSecuencias() const;
    int32_t GetNumFrames(int32_t secuencia) const;

    // ---- The face as the face table drives it ----
    void SetAspecto(int32_t aspecto) override { AplicaAspecto(aspecto); }
    void SetAnimacion(int32_t animacion) override;
    void Avanza(int32_t fotograma) override;
    void Mezcla(int32_t origen, int32_t fotogramaOrigen, int32_t destino, int32_t fotogramaDestino,
                float peso) override;
    // Renders the current pose at the scale, seen from the front, into a new picture.
    std::unique_ptr<GEImagen> Pinta(float escala) override;
    int32_t BuscaAnimacion(const char* nombre) override { return BuscaSecuencia(nombre); }

private:
    int32_t BuscaMaterialCabeza(const char* nombre) const;

    uint8_t valido = 0;
    std::unique_ptr<GEDatosAnimacion3d> datos;
    std::unique_ptr<GEAnimacion3d> reproductor;
    TablasAparienciaCara tablas;
    // Material slot to slot for the player, built from the appearance's table.
    std::vector<int32_t> sustitucion;
    int32_t secuencia = 0;
};

// Where the portraits' 3D heads come from in the game: head files loaded as `ModeloCara3D`.
class FabricaCaras3dJuego : public FabricaCaras3d {
public:
    bool LeeAnimaciones(const char* ruta, std::vector<int32_t>& fotogramas) override;
    std::unique_ptr<CaraAnimada3d> CreaCara(const char* ruta) override;

private:
    // The head whose sequences were just read, handed over by the next `CreaCara` of its path.
    std::unique_ptr<ModeloCara3D> pendiente;
    std::string rutaPendiente;
};
