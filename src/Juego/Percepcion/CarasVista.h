// The vision's and the sight lines' answers to the faces through which the characters and their
// parts reach them: the senses' making and ticking of a vision, the watcher's settings and lists,
// what the shooter sees and its line of fire, a character's vision switch, lists and sight line,
// what the watch post drives and reads of a vision, and the vision's place in a character's save. Each class extends the motors' class of the same
// face (which answers that face's motor operations), so the game installs one object per face;
// each says it fills perception's part of its face.
#pragma once

#include "Juego/Armas/ServiciosDisparadorArmas.h"
#include "Juego/Bichos/ListasVista.h"
#include "Juego/Bichos/ServiciosBicho.h"
#include "Juego/Motores/CarasMotor.h"
#include "Juego/Percepcion/OidoOlfatoJuego.h"

// The part of the game these classes fill, as the faces name it.
inline constexpr const char* PARTE_PERCEPCION = "perception";

// A vision is configured from the character's node, ticked and deleted; the hearing and the
// smell are the class it extends.
class ServiciosSentidosVista : public ServiciosOidoOlfatoJuego {
public:
    int32_t ConfiguraVista(Vista* vista, const NodoDatos* nodo, Bicho* bicho) override;
    void ActualizaVista(Vista* vista) override;
    void DestruyeVista(Vista* vista) override;
};

// The watcher drives the vision's mode, opening, range and head, switches it, clears its
// categories, reads its seen characters, and tests sight lines.
class ServiciosVigiladorVista : public ServiciosVigiladorJuego {
public:
    bool IsParteLlena(const char* dueno) const override;
    void SetModoVista(Vista* vista, int32_t modo) override;
    void SetAmplitudVista(Vista* vista, uint32_t amplitud) override;
    void SetAlcanceVista(Vista* vista, float alcance) override;
    void SetDireccionVista(Vista* vista, uint32_t angulo) override;
    uint32_t GetDireccionVista(Vista* vista) override;
    void ActivaVista(Vista* vista) override;
    void ApagaVista(Vista* vista) override;
    void LimpiaObjetivosVista(Vista* vista) override;
    // The vision itself is its data block.
    void* GetDatosVista(Vista* vista) override { return vista; }
    bool VeBichoLista1(Bicho* bicho, Bicho* otro) override;
    bool VeBichoLista2(Bicho* bicho, Bicho* otro) override;
    int32_t GetNumVistos(Vista* vista) override;
    Bicho* GetVisto(Vista* vista, int32_t indice) override;
    // The bits join the categories the vision looks for.
    void PonFlagsVista(Vista* vista, uint32_t bits) override;
    bool IsLineaLibre(const Vector3D& desde, PoligonoMapa* poligono, const Vector3D& hasta, Bicho* excluido1,
                      Bicho* excluido2) override;
};

// The shooter's target is seen when it is in its owner's lists and its owner's vision sees it;
// the line of fire is the sight line to the target.
class ServiciosDisparadorVista : public ServiciosDisparadorArmas {
public:
    bool IsParteLlena(const char* dueno) const override;
    bool VeBichoLista1(Bicho* bicho, Bicho* otro) override;
    bool VeBichoLista2(Bicho* bicho, Bicho* otro) override;
    bool AceptaVista(Bicho* bicho, Bicho* otro) override;
    bool IsLineaLibreEntreBichos(Bicho* bicho, const ReferenciaObjetivo& objetivo) override;
};

// A character's vision switch, whether it is usable, its lists (a vision group has none until
// shared visions exist) and the sight line from an eye point to another character.
class ServiciosColocacionVista : public ServiciosColocacionJuego {
public:
    bool IsParteLlena(const char* dueno) const override;
    void SetParamVista(Bicho* bicho, bool activa) override;
    bool IsVistaActiva(Bicho* bicho) override;
    bool EstaEnListaVista(EntidadReferenciable* entidad, const Bicho* otro, int32_t lista) override;
    bool HayLineaVista(Bicho* bicho, const Vector3D& ojo, Bicho* otro) override;
};

// What the watch post drives and reads of its character's vision: the two words of the categories
// it looks for, its on bit and watch flag, and its two seen lists (a dummy's entry names the
// dummy's character).
class ServiciosListasVistaJuego : public ServiciosListasVista {
public:
    void PonModoVista(Vista* vista, uint32_t modo, uint32_t segunda, bool anade) override;
    void EnciendeVista(Vista* vista, bool vigilando) override;
    void ApagaVista(Vista* vista) override;
    void VaciaListasVista(Vista* vista) override;
    int32_t GetNumEntradasVista(Vista* vista, int32_t lista) override;
    bool GetEntradaVista(Vista* vista, int32_t lista, int32_t indice, EntradaVista& entrada) override;
};

// The vision in a character's save: its class name from the registry and its own block.
class ServiciosGrabaBichoVista : public ServiciosGrabaOidoOlfato {
public:
    bool IsParteLlena(const char* dueno) const override;
    const char* GetNombreClase(ParteGrabada tipo, const void* parte) override;
    void* CreaPorNombre(ParteGrabada tipo, const char* clase) override;
    int32_t Graba(ParteGrabada tipo, int32_t direccion, FlujoGrabaCarga* flujo, void* parte, Bicho* bicho) override;
};
