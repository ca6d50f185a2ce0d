// An interlude: a short scene shown in a window of the screen, a background picture of a graphic
// library and animated 3D characters whose sequences a timed script starts. The interlude screen
// and the briefing command STARTINTERLUDIO load one, tick it and draw it over the mission.
//
// File "DATA\INTERLUDIOS\" + name, tagged data:
//   GRL_LIB       the graphic library (also in "DATA\INTERLUDIOS\"); it must hold an element
//   VENTANA       ANCHO and ALTO (positive), BITMAP_FONDO (optional element of the library)
//   ELEMENTOS     PERSONAJES: one node or more of TOKEN (the name in the script), ABI (the 3D
//                 animation, from the world's animation folder), POS_BASE (the window point the
//                 character stands on) and ANGULO (degrees)
//   SCRIPT        lines ( tick action parameters ): the one action is "LanzaSecuencia" with
//                 PERSONAJE (a TOKEN), SECUENCIA and LOOP
// A line starts in the tick the script's counter reaches its tick, or at once when that tick has
// already passed (a line out of order waits for nothing). Anything missing or wrong fails the
// load with a message: the interlude then draws nothing and is done at its first tick.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "EngineGrafico/Grafico2D/GESuperficie.h"

class GEAnimacion3d;
class GEDirectorioAnims;
class GEImagen;
class GELibreriaGrafica;
class GELienzo;
class GEParteMalla;
class Interludio;
class NodoDatos;

// One character of the scene.
struct PersonajeInterludio {
    static constexpr size_t MAX_NOMBRE = 51;
    PersonajeInterludio();
    ~PersonajeInterludio();

    std::string nombre;
    float posicion[2] = {0.0f, 0.0f};
    uint32_t angulo = 0;  // binary
    std::unique_ptr<GEAnimacion3d> animacion;
    std::unique_ptr<GEParteMalla> modelo;
    uint8_t bucle = 0;
};

// A timed action of the script.
class AccionInterludio {
public:
    virtual ~AccionInterludio() = default;
    // Reads its parameters; 0, or non-zero when the line is wrong.
    virtual int32_t Configura(Interludio& dueno, const NodoDatos* parametros) = 0;
    virtual void Libera() {}
    // One tick; true when done.
    virtual bool Ejecuta() = 0;

    int32_t tick = 0;
};

// "LanzaSecuencia": a character's sequence started from its first frame, looped or not.
class AccionLanzaSecuencia : public AccionInterludio {
public:
    static constexpr size_t MAX_SECUENCIA = 59;
    int32_t Configura(Interludio& dueno, const NodoDatos* parametros) override;
    bool Ejecuta() override;

    PersonajeInterludio* personaje = nullptr;
    uint8_t bucle = 0;
    std::string secuencia;
};

class GuionInterludio {
public:
    // Moves the lines that are due to the running list, runs it, counts the tick. True when both
    // lists are empty.
    bool Paso();
    void Vacia();

    int32_t contador = 0;
    std::vector<std::unique_ptr<AccionInterludio>> pendientes;
    std::vector<std::unique_ptr<AccionInterludio>> enCurso;
};

class Interludio {
public:
    static constexpr const char* kCarpeta = "DATA\\INTERLUDIOS\\";
    // The longest path; a longer name is refused, not cut into another one.
    static constexpr size_t MAX_RUTA = 259;

    // `directorio` is where the characters' animations come from; null takes the world's.
    explicit Interludio(GEDirectorioAnims* directorio = nullptr);
    ~Interludio();
    Interludio(const Interludio&) = delete;
    Interludio& operator=(const Interludio&) = delete;

    // Releases, keeps the window position and the fill flag, reads the file. 0 on success.
    int32_t Carga(const char* nombre, int32_t x, int32_t y, bool rellenaFuera);
    // The same from a root already read (the name is for messages).
    int32_t CargaRaiz(const NodoDatos* raiz, const char* nombre, int32_t x, int32_t y, bool rellenaFuera);
    void Libera();
    // One tick; true when the script has nothing pending and nothing running (and when nothing is
    // loaded).
    bool Actualiza();
    void Pinta(GELienzo& lienzo);
    // The first character whose name equals `nombre` exactly; null when none does.
    PersonajeInterludio* BuscaPersonaje(const char* nombre) const;

    bool IsCargado() const { return cargado != 0; }
    GERect GetVentana() const { return GERect{ventanaX, ventanaY, ancho, alto}; }
    const GEImagen* GetFondo() const { return fondo; }
    int32_t GetNumPersonajes() const { return int32_t(personajes.size()); }
    PersonajeInterludio* GetPersonaje(int32_t i) const
    {
        return i >= 0 && i < GetNumPersonajes() ? personajes[size_t(i)].get() : nullptr;
    }
    const GuionInterludio& GetGuion() const { return guion; }

private:
    int32_t Lee(const NodoDatos* raiz, const char* nombre);
    int32_t LeePersonaje(const NodoDatos* nodo, const char* nombre);
    int32_t LeeLinea(const NodoDatos* linea, const char* nombre);
    GEDirectorioAnims* Directorio() const;

    GEDirectorioAnims* directorio;
    uint8_t cargado = 0;
    uint8_t rellenaFuera = 0;
    uint32_t colorRelleno = 0;
    std::unique_ptr<GELibreriaGrafica> libreria;
    int32_t ventanaX = 0, ventanaY = 0;
    int32_t ancho = 0, alto = 0;
    GEImagen* fondo = nullptr;
    std::vector<std::unique_ptr<PersonajeInterludio>> personajes;
    GuionInterludio guion;
};
