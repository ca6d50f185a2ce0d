// What the animators ask of the world around them: the scenario records (their views' drawing
// layers, lighting, shown flag), the representation library, the running mission's frame
// counter, the global options, and the sounds, noises and footsteps that animations fire. The
// world fills it in a face derived from this one, handed over with `PonServiciosAnimador`; the
// face's own answers are those of a game without a world: no scenario, no library, nothing
// heard.
#pragma once

#include "Juego/Escenarios/VistaEscenario.h"
#include "base/Vectores.h"

#include <cstdint>

class BibliotecaRepresentaciones;
class Bicho;
class Escenario;
class GEDirectorioAnims;
class GEEfecto;
class GEEscenarioEfectos;
class GEImagen;
class GELibreriaGrafica;
class GeometriaEscenario;
class LibreriaSecuencias;
class PoligonoMapa;

// What the character markers and the icons over the head read of the running mission's data: its
// icon strip (rows of pictures that animate by themselves, frame by frame), and the table of the
// over-head icons that says which row each icon number shows.
class DatosMisionAnimador {
public:
    virtual ~DatosMisionAnimador() = default;
    // The picture marker row 0 or 1 shows now; null when none.
    virtual const GEImagen* GetImagenMarcador(int32_t fila) = 0;
    // The picture the row of an over-head icon number shows now, and that row's frame count; null
    // when none.
    virtual const GEImagen* GetImagenIcono(int32_t icono, int32_t& frames) = 0;
    // The icon number of action n (1 to 20); 0 when none.
    virtual int32_t GetTipoIconoAccion(int32_t n) = 0;
    // The picture a row of the icon strip shows now (placed objects show their marker so); null
    // when none.
    virtual const GEImagen* GetGraficoMarcador(int32_t) { return nullptr; }
};

class ServiciosAnimador {
public:
    virtual ~ServiciosAnimador() = default;

    // The scenario record of index i; null outside the list.
    virtual Escenario* GetEscenario(int32_t) { return nullptr; }
    // The drawing layers of scenario i's view; null without a view or layers.
    virtual CapasVista* GetCapas(int32_t i);
    // Whether the drawing pass shows scenario i this frame.
    virtual bool IsEscenarioMostrado(int32_t i);
    // The scenario index a polygon belongs to; -1 when unknown.
    virtual int32_t GetEscenarioPoligono(const PoligonoMapa*) { return -1; }
    // Whether the polygon carries one of its scenario's alternative-shadow zones.
    virtual bool IsZonaSombraAlternativa(const PoligonoMapa*) { return false; }
    virtual BibliotecaRepresentaciones* GetBiblioteca() { return nullptr; }
    // The graphic set (sequence library) of that name of the running mission, loaded on first
    // request; null without one.
    virtual LibreriaSecuencias* BuscaLibreria(const char*) { return nullptr; }
    // The graphic library of that name of the running mission, loaded on first request; null
    // without one.
    virtual GELibreriaGrafica* GetLibreriaGrafica(const char*) { return nullptr; }
    // The animation directory that models without a creature (graphic instances) take their
    // players from: the running world's; null without a world.
    virtual GEDirectorioAnims* GetDirectorioAnims();
    // The running mission's frame counter.
    virtual int32_t GetFrameMision() { return 0; }
    // The running mission's current tick.
    virtual int32_t GetTickMision() { return 0; }
    // A global boolean parameter ("NO_QUIERO_SANGRE"); false when absent.
    virtual bool GetParametro(const char*) { return false; }
    // The global options' flashing switch.
    virtual bool IsFlasheoPermitido() { return true; }
    // The behaviour kind a bicho publishes.
    virtual int32_t GetTipoComportamiento(const Bicho* b);
    // The world's effects switch of scenario i (smoke and bubbles run only under it): here,
    // while the scenario is shown.
    virtual bool IsEfectosEscenario(int32_t i) { return IsEscenarioMostrado(i); }
    // The scene geometry of scenario i: the running world's; null without one.
    virtual GeometriaEscenario* GetGeometria(int32_t i);
    // The 3D view of scenario i that one-shot effects are placed in; null without one.
    virtual GEEscenarioEfectos* GetEscenarioEfectos(int32_t i);
    // Hands a one-shot effect to the world's effect list, which steps and deletes it: 0, or 1
    // when refused (the caller deletes it).
    virtual int32_t AnadeEfecto(GEEfecto* efecto);
    // The global options' marker switch.
    virtual bool IsMarcadoresPermitidos() { return true; }
    // The running mission's data for markers and icons; null while there is none.
    virtual DatosMisionAnimador* GetDatosMision() { return nullptr; }

    // A logical noise of a sound at a point of a polygon, with its source.
    virtual void EmiteRuido(uint32_t, const Vector3D&, PoligonoMapa*, Bicho*, float) {}
    // A sound by code at a point of a scenario (-1: none).
    virtual void TocaSonido(uint32_t, const Vector3D&, int32_t, float) {}
    // A footstep of a kind (true: running) at a point of a polygon.
    virtual void TocaPaso(bool, const Vector3D&, PoligonoMapa*, float) {}
};

ServiciosAnimador& GetServiciosAnimador();
// Null puts the face's own answers back.
void PonServiciosAnimador(ServiciosAnimador* s);
