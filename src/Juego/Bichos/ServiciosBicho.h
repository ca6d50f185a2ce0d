// What a bicho asks of the parts it owns and of the parts of the game around it, where those
// belong to parts of the game built elsewhere: its motor, animator, senses, cabin, passenger
// part, carried items, backpack, dummy and the rest, and the world's scenes, lights and
// character tables. A bicho holds each part as an opaque pointer of the part's own class and
// reaches it only through this face.
//
// The face's own answers are those of a game in which none of these parts exists yet: nothing
// is created (a part made by class name is an unknown class; a part made from a node fails as
// an allocation failure does), queries answer "none", and steps on parts do nothing, since no
// part can exist to take them. Each part of the game, when built, fills in its operations in a
// face derived from this one, handed over with `PonServiciosBicho`. The parts that live in this
// library (behaviours and actions through their registries, collision volumes and selection
// zones) are made, read, moved and deleted by the face itself.
#pragma once

#include <cstdint>

#include "base/Vectores.h"

class Accion;
class Animador;
class ApuntadorArma;
class Bicho;
class Compor;
class ContadoresAcoso;
class DatosAproximacion;
class Dummy;
class EstadoLogico;
class FormaVolumen;
class Habitaculo;
class Luz;
class Mochila;
class Motor;
class NodoDatos;
class ObjetoMundo;
class ObjetosPortados;
class OcupantesRemolque;
class Oido;
class Olfato;
class PasajeroBicho;
class PoligonoMapa;
struct Vista;
class VolumenColision;

// What a light leaves on a bicho at night: whether one covers it, and the values passed to its
// graphics.
struct LuzEnPosicion {
    bool iluminado = false;
    uint8_t flag = 0;
    int32_t intensidad1 = 0;
    int32_t intensidad2 = 0;
    Luz* luz = nullptr;  // the light whose list of lit things the bicho joins
};

class ServiciosBicho {
public:
    virtual ~ServiciosBicho() = default;

    // ---- Parts created by class name (null for an unknown class) -----------------------------
    // Through the class registries that exist: behaviours, collision volumes, selection zones
    // and senses.
    virtual Compor* CreaCompor(const char* clase);
    virtual VolumenColision* CreaVolumenColision(const char* clase);
    virtual FormaVolumen* CreaFormaVolumen(const char* clase);
    virtual Vista* CreaVista(const char* clase);
    virtual Oido* CreaOido(const char* clase);
    virtual Olfato* CreaOlfato(const char* clase);
    // Through the registries of motors and animators.
    virtual Motor* CreaMotor(const char*) { return nullptr; }
    virtual Animador* CreaAnimador(const char*) { return nullptr; }
    // Through the action registry (this library's own actions).
    virtual Accion* CreaAccion(const char* clase);

    // ---- Collision volume and selection zone (the map geometry's own classes) -----------------
    // Readers: 0 on success.
    virtual int32_t LeeVolumenColision(VolumenColision* volumen, const NodoDatos* nodo);
    virtual void DestruyeVolumenColision(VolumenColision* volumen);
    virtual int32_t LeeFormaVolumen(FormaVolumen* forma, const NodoDatos* nodo);
    // The default selection zone: a cylinder of that radius and height, or null.
    virtual FormaVolumen* CreaCilindro(float radio, float altura);
    // The zone follows its bicho (`Bicho::ActualizaZonaSeleccion`).
    virtual void ActualizaZonaSeleccion(Bicho* bicho);
    virtual void DestruyeFormaVolumen(FormaVolumen* forma);

    // ---- Senses ---------------------------------------------------------------------------
    virtual int32_t ConfiguraVista(Vista*, const NodoDatos*, Bicho*) { return 1; }
    virtual void IniciaVista(Vista*) {}
    virtual void ActualizaVista(Vista*) {}
    virtual void DestruyeVista(Vista*) {}
    virtual void VinculaOido(Oido*, Bicho*) {}
    virtual void ActivaOido(Oido*, bool) {}
    virtual void ActualizaOido(Oido*) {}
    virtual void DestruyeOido(Oido*) {}
    virtual void VinculaOlfato(Olfato*, Bicho*, float) {}
    virtual void ActivaOlfato(Olfato*, bool) {}
    virtual void ActualizaOlfato(Olfato*) {}
    virtual void DestruyeOlfato(Olfato*) {}

    // ---- Motor ----------------------------------------------------------------------------
    virtual int32_t ConfiguraMotor(Motor*, const NodoDatos*, Bicho*) { return 1; }
    virtual void IniciaMotor(Motor*) {}
    virtual void InicioTickMotor(Motor*) {}
    virtual void TrasCargaMotor(Motor*) {}
    // Whether the bicho's floor is marked (the motor's own answer).
    virtual bool IsSueloMarcadoMotor(Motor*) { return false; }
    // The motor's overlap test: whether its bicho, at its position, floor polygon and heading,
    // meets the other bicho placed at the point and heading. Without motors nothing can be
    // tested, so every point counts as met.
    virtual bool ChocaMotorConBicho(Motor*, const Vector3D&, PoligonoMapa*, uint32_t, Bicho*, const Vector3D&, uint32_t)
    {
        return true;
    }
    virtual void DestruyeMotor(Motor*) {}

    // ---- Passenger part and cabin -------------------------------------------------------------
    virtual PasajeroBicho* CreaPasajero() { return nullptr; }
    virtual int32_t InicializaPasajero(PasajeroBicho*, Bicho*, const NodoDatos*) { return 1; }
    virtual void IniciaPasajero(PasajeroBicho*) {}
    virtual void ActualizaPasajero(PasajeroBicho*) {}
    virtual void TrasCargaPasajero(PasajeroBicho*) {}
    virtual void DestruyePasajero(PasajeroBicho*) {}
    // Null when the cabin cannot be made from the node.
    virtual Habitaculo* CreaHabitaculo(Bicho*, const NodoDatos*) { return nullptr; }
    virtual void IniciaHabitaculo(Habitaculo*) {}
    virtual void ActualizaHabitaculo(Habitaculo*) {}
    virtual void DestruyeHabitaculo(Habitaculo*) {}

    // ---- Animator ---------------------------------------------------------------------------
    // Configured with the bicho's name, its node, its scene and 1: 0 on success.
    virtual int32_t ConfiguraAnimador(Animador*, const char*, const NodoDatos*, int32_t) { return 1; }
    virtual void SetDuenoAnimador(Animador*, Bicho*) {}
    virtual void IniciaAnimador(Animador*, PoligonoMapa*) {}
    // The tick: the floor-mark flag of its graphic, then the update with floor, heading and
    // position.
    virtual void ActualizaAnimador(Animador*, bool, PoligonoMapa*, uint32_t, const Vector3D&) {}
    // Switches the automatic stepping of its sequences on or off.
    virtual void SetPasoAutomaticoAnimador(Animador*, bool) {}
    virtual void TrasCargaAnimador(Animador*) {}
    virtual void IluminaAnimador(Animador*, const LuzEnPosicion&) {}
    // Hides a named part of its model ("fusil").
    virtual void OcultaParteModelo(Animador*, const char*) {}
    virtual void DestruyeAnimador(Animador*) {}

    // ---- Placed world object and silhouettes ----------------------------------------------------
    // Null on failure.
    virtual ObjetoMundo* CreaObjetoMundo(int32_t, const NodoDatos*) { return nullptr; }
    // An empty object for a saved bicho's world object or silhouette to be read into; null when
    // this face makes no world objects. Whatever this face makes, `DestruyeObjetoMundo` frees.
    virtual ObjetoMundo* CreaObjetoMundoVacio() { return nullptr; }
    virtual void ActualizaObjetoMundo(ObjetoMundo*, Bicho*) {}
    virtual void IluminaObjetoMundo(ObjetoMundo*, const LuzEnPosicion&) {}
    // After a load: placed again and re-attached to its scene (`sobreZona`: on the bicho's
    // selection zone's shape).
    virtual void RecolocaObjetoMundo(ObjetoMundo*, Bicho*, bool) {}
    virtual void DestruyeObjetoMundo(ObjetoMundo*) {}
    // The bitmap silhouette from its node in the scene, drawable, without owner graphic and
    // placed; null on failure.
    virtual ObjetoMundo* CreaSiluetaBitmap(const NodoDatos*, int32_t) { return nullptr; }
    // The silhouette made from the selection zone's shape; null when the zone is not a
    // silhouette source or its shape gives no outline.
    virtual ObjetoMundo* CreaSiluetaZona(FormaVolumen*, Bicho*) { return nullptr; }

    // ---- Actions (this library's own classes) ----------------------------------------------------
    virtual int32_t InicializaAccion(Accion* accion, const NodoDatos* nodo);
    virtual void SetDuenoAccion(Accion* accion, Bicho* bicho);
    // The action takes its starting state from the bicho entering the world.
    virtual void AccionAlEntrarEnMundo(Accion* accion);
    virtual void ActualizaAccion(Accion* accion);
    // Released and deleted.
    virtual void DestruyeAccion(Accion* accion);

    // ---- Approach data, logical state, counters, dummy -------------------------------------------
    // Null when the node cannot be read.
    virtual DatosAproximacion* LeeDatosAproximacion(const NodoDatos*) { return nullptr; }
    virtual bool IsDatosAproximacionInicializados(const DatosAproximacion*) { return false; }
    virtual void DestruyeDatosAproximacion(DatosAproximacion*) {}
    virtual EstadoLogico* CreaEstadoLogico(const NodoDatos*, Bicho*) { return nullptr; }
    virtual void DestruyeEstadoLogico(EstadoLogico*) {}
    // Created, initialised and given its bicho.
    virtual ContadoresAcoso* CreaContadoresAcoso(Bicho*) { return nullptr; }
    virtual void DestruyeContadoresAcoso(ContadoresAcoso*) {}
    virtual Dummy* CreaDummy(const NodoDatos*, Bicho*) { return nullptr; }
    // After a load: the object of the bicho's navigation state is told about the bicho again.
    virtual void ReenlazaNavegacion(Bicho*) {}

    // ---- Carried items, backpack and occupants ------------------------------------------------
    // Made by the face itself. Created and initialised with the bicho; null on failure.
    virtual ObjetosPortados* CreaObjetosPortados(Bicho* portador);
    // The items follow their carrier.
    virtual void SigueObjetosPortados(ObjetosPortados* portados);
    virtual void DestruyeObjetosPortados(ObjetosPortados* portados);
    // Columns, rows and grid graphic; null when it cannot be made or initialised.
    virtual Mochila* CreaMochila(Bicho* dueno, int32_t columnas, int32_t filas, int32_t grafico);
    virtual void DestruyeMochila(Mochila* mochila);
    virtual OcupantesRemolque* CreaOcupantes(Bicho* dueno);
    virtual void SigueOcupantes(OcupantesRemolque* ocupantes);
    virtual void DestruyeOcupantes(OcupantesRemolque* ocupantes);

    // ---- What the item operations ask of the world, the player behaviour, the mission and the
    // application ----
    // A spot next to the carrier where the item may be put down (the approach-point search with
    // that path kind); whether one was found.
    virtual bool BuscaPuntoAproximacionBicho(Bicho*, Bicho*, int32_t, Vector3D&, PoligonoMapa*&) { return false; }
    // The suit flags of the bicho's player behaviour (0 without one), and wearing a suit at once:
    // 0 when it is worn, 1 when the bicho has no player behaviour to wear it.
    virtual uint32_t GetFlagsTrajeUsuario(Bicho*) { return 0; }
    virtual int32_t PonTrajeUsuario(Bicho*, Bicho*) { return 1; }
    // Raises a mission event.
    virtual void LanzaEventoMision(int32_t) {}
    // Switches the application to its text-and-picture screen showing that file.
    virtual void PideCambioPantallaTexto(const char*) {}

    // ---- Weapon aimer ----------------------------------------------------------------------
    virtual ApuntadorArma* CreaApuntador() { return nullptr; }
    // Starts aiming at a point with an animation (`mantener`: hold the last frame); 1 refused.
    virtual int32_t IniciaApuntador(ApuntadorArma*, Bicho*, const Vector3D&, int32_t, bool) { return 1; }
    // One step; false once it has finished.
    virtual bool PasoApuntador(ApuntadorArma*) { return false; }
    virtual void SetObjetivoApuntador(ApuntadorArma*, const Vector3D&) {}
    virtual void DestruyeApuntador(ApuntadorArma*) {}

    // ---- The world, the mission and the character tables ---------------------------------------
    // The index of the scene of that name; -1 when unknown.
    virtual int32_t GetNumEscenario(const char*) { return -1; }
    // The name of the scene whose geometry holds the polygon; null when none does.
    virtual const char* GetNombreEscenarioDePoligono(const PoligonoMapa*) { return nullptr; }
    // Whether the scene has walkable geometry.
    virtual bool HayGeometria(int32_t) { return false; }
    // The highest polygon containing (x, y) whose surface lies no more than 0.1 above z.
    virtual PoligonoMapa* GetPoligonoBajoPunto(int32_t, const Vector3D&) { return nullptr; }
    // The lowest polygon containing (x, y) whose surface lies above z.
    virtual PoligonoMapa* GetPoligonoEncima(int32_t, const Vector3D&) { return nullptr; }
    // The scene's first polygon, with its reference point (z on its surface); null when none.
    virtual PoligonoMapa* GetPoligonoReferencia(int32_t, Vector3D&) { return nullptr; }
    // The surface height of a polygon at (x, y); without one, the height the bicho has.
    virtual float GetAlturaEn(const PoligonoMapa*, float, float, float z) { return z; }
    // Whether the polygon carries a floor-mark flag.
    virtual bool IsSueloMarcado(const PoligonoMapa*) { return false; }
    // Reads a "BICHOS" node with this bicho as the container: 0 on success.
    virtual int32_t LeeBichos(const NodoDatos*, Bicho*) { return 1; }
    // Night lighting: whether the world's night mode is on, and what covers a position.
    virtual bool IsModoNoche() { return false; }
    virtual LuzEnPosicion GetLuzEnPosicion(const Vector3D&, int32_t) { return {}; }
    virtual void AnadeIluminado(Luz*, Bicho*) {}
    // Whether the mission has switched the visions and smells off.
    virtual bool IsSentidosApagados() { return false; }
    // The ally identity of a bicho's name (-1 none), its default backpack (false when none)
    // and its help-tip text (0 none).
    virtual int32_t GetIdentidadAliado(const char*) { return -1; }
    virtual bool GetMochilaIdentidad(const char*, int32_t&, int32_t&, int32_t&) { return false; }
    virtual uint32_t GetAyudaIdentidad(const char*) { return 0; }
    // The developer trace type of a name; 0 when none.
    virtual int32_t GetTipoTraza(const char*) { return 0; }
};

// The face in use: the one handed over, or the face of a game without these parts.
ServiciosBicho& GetServiciosBicho();
// Hands over a face (null goes back to the one without parts). It must outlive every bicho.
void PonServiciosBicho(ServiciosBicho* servicios);
