// The faces of the player characters' portraits: the table of face animations read once per
// mission from "DATA\ANIMS\SECUENCIAS3D.MSB". Each entry names a face, its still image, a screen
// offset and, with 3D faces on ("CARAS3D"), a 3D animation file whose animations play on the
// face's own model. The table hands the interface, frame by frame, the picture to draw: the still
// image, or a frame rendered from the model on first use and cached, with a short blend when the
// face switches animation. It also switches a face's costume (aspect).
#pragma once

#include "EngineGrafico/Grafico2D/GEImagen.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class GEConjuntoLibrerias;
class NodoDatos;

// What the table needs of a face's animated 3D model, the in-game interface's animated face.
class CaraAnimada3d {
public:
    virtual ~CaraAnimada3d() = default;
    virtual void SetAspecto(int32_t aspecto) = 0;
    // Selects an animation from its first frame, and moves it on to a frame.
    virtual void SetAnimacion(int32_t animacion) = 0;
    virtual void Avanza(int32_t fotograma) = 0;
    // Plays one animation at its frame mixed into another at its frame, with the weight.
    virtual void Mezcla(int32_t origen, int32_t fotogramaOrigen, int32_t destino, int32_t fotogramaDestino,
                        float peso) = 0;
    // Draws the face as it now stands and hands over a copy of the picture; null when it cannot.
    virtual std::unique_ptr<GEImagen> Pinta(float velocidad) = 0;
    // The number of the named animation in its file; -1 when there is none.
    virtual int32_t BuscaAnimacion(const char* nombre) = 0;
};

// Where 3D faces come from: the animations of a 3D file (their frame counts, in file order) and
// the face model made from it. Without one handed over, the game's 3D heads are made
// (ModeloCara3D.h).
class FabricaCaras3d {
public:
    virtual ~FabricaCaras3d() = default;
    virtual bool LeeAnimaciones(const char* ruta, std::vector<int32_t>& fotogramas) = 0;
    virtual std::unique_ptr<CaraAnimada3d> CreaCara(const char* ruta) = 0;
};

// One animation of a face (the only one with 3D faces off).
struct SecuenciaCara {
    int32_t idCara = 0;
    int32_t animacion = 0;
    int32_t reservado[2] = {0, 0};
    uint8_t flag = 0;
    CaraAnimada3d* cara = nullptr;  // shared by the entry's records, owned by the entry
    GEImagen* imagenFija = nullptr;  // from the mission's graphic libraries
    int32_t numFrames = 1;
    // The rendered frames in frame order: at normal speed, and at the other speeds.
    std::vector<std::unique_ptr<GEImagen>> cacheNormal, cacheOtras;

    void VaciaCaches();
};

struct EntradaSecuencias {
    std::vector<SecuenciaCara> registros;
    std::unique_ptr<CaraAnimada3d> cara;
    int32_t aspecto = 0;
    int32_t desplazamientoX = 0, desplazamientoY = 0;
};

// What the interface passes for a face: which face and animation, the frames left of a switch
// (the blend countdown) and its frame counter.
struct EstadoCara {
    int32_t idCara = 0;
    int32_t animacion = 0;
    int32_t mezcla = 0;
    int32_t contador = 0;
};
// The face's previous animation, blended out during a switch, with its own frame counter.
struct OrigenMezclaCara {
    int32_t idCara = 0;
    int32_t animacion = 0;
    int32_t contador = 0;
};

class Secuencias3d {
public:
    static constexpr const char* FICHERO = "DATA\\ANIMS\\SECUENCIAS3D.MSB";
    static constexpr const char* CARPETA_ABI = "DATA\\ANIMS\\ABI\\";

    Secuencias3d() = default;
    ~Secuencias3d() { Libera(); }
    Secuencias3d(const Secuencias3d&) = delete;
    Secuencias3d& operator=(const Secuencias3d&) = delete;

    // The face key of an "ID" text (case kept): the player character identity whose face it is
    // (0 for the empty text), 12 for a text not in the table.
    static int32_t GetIdCara(const char* texto);
    // The "ID" text of a row of that table (0 to 11); null outside it.
    static const char* GetNombreCara(int32_t fila);

    // Where still images and face models come from; set before `Lee`.
    void SetLibrerias(const GEConjuntoLibrerias* l) { librerias = l; }
    void SetFabrica(FabricaCaras3d* f) { fabrica = f; }

    // Reads the table, taking the options "CARAS3D" and "FRAMEADO_ADAPTATIVO" now; with
    // `mantieneAspectos`, one aspect 0 per entry joins the aspect list. 0 when read; 1 when the
    // file is missing or unreadable (the table is then loaded and empty).
    int32_t Lee(bool mantieneAspectos);
    // The same from the root of a file already read.
    void LeeDeRaiz(const NodoDatos* raiz, bool mantieneAspectos);
    void Vacia();
    void Libera();

    // The picture to draw for a face; null when there is nothing new to draw. Moves the state's
    // frame counter (and, while blending, the countdown and the source's counter).
    GEImagen* GetImagen(EstadoCara& estado, OrigenMezclaCara* origen, float velocidad);
    int32_t GetNumFrames(int32_t idCara, int32_t animacion) const;
    int32_t BuscaPorNombre(int32_t idCara, const char* nombre) const;
    bool SetAspecto(int32_t idCara, int32_t aspecto);
    void AplicaAspectos();
    int32_t GetDesplazamientoX(int32_t idCara) const;
    int32_t GetDesplazamientoY(int32_t idCara) const;

    bool IsCargado() const { return cargado; }
    bool IsCaras3D() const { return caras3D; }
    const std::vector<std::unique_ptr<EntradaSecuencias>>& GetEntradas() const { return entradas; }
    // One aspect per entry; a restored game appends its saved values here.
    std::vector<int32_t>& GetAspectos() { return aspectos; }

private:
    const EntradaSecuencias* PrimeraDeCara(int32_t idCara) const;

    bool cargado = false;
    bool caras3D = false;
    bool frameadoAdaptativo = false;
    bool aspectosAplicados = false;
    std::vector<std::unique_ptr<EntradaSecuencias>> entradas;
    std::vector<int32_t> aspectos;
    // The last rendered picture that went to no cache, kept until the next one.
    std::unique_ptr<GEImagen> ultimaSinCache;
    const GEConjuntoLibrerias* librerias = nullptr;
    FabricaCaras3d* fabrica = nullptr;
};
