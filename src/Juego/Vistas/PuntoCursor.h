// What lies under the mouse in a viewer (`PuntoCursor`, a plain record copied by value between the
// viewer, its manager and the in-game interface), and what the viewers' mouse handling asks of the
// mission and the in-game interface (`CaraInterfazRaton`).
//
// The interface is reached through `g_InterfazRaton`; while it is null the mission allows picking,
// every cursor action accepts everything, and there is no interface: mouse messages other than the
// manager's activation go nowhere, no tooltip is given and a box selection selects nothing.
#pragma once

#include <cstdint>
#include <vector>

struct GETransformacion;
class Area;
class Bicho;
class Dummy;
class PoligonoMapa;
class TramoPoligono;

struct PuntoCursor {
    float PuntoPlano[2] = {};
    float PuntoMundo[3] = {};
    // The viewer renderer's transformation the pick was made with; null marks an invalid record.
    const GETransformacion* Transformacion = nullptr;
    PoligonoMapa* PoligonoSuelo = nullptr;
    Bicho* BichoCursor = nullptr;
    Area* AreaCursor = nullptr;
    Dummy* DummyCursor = nullptr;
    // The wall edge and the parameter the floor search returned with the polygon.
    TramoPoligono* Elemento = nullptr;
    float Valor = 0.0f;
    int32_t NumEscenario = 0;
    int32_t IdVisor = 0;

    bool IsValido() const { return Transformacion != nullptr; }
    // Whether the pick found something: a floor polygon or any non-zero world coordinate.
    bool IsEncontrado() const
    {
        return PoligonoSuelo || PuntoMundo[0] != 0.0f || PuntoMundo[1] != 0.0f || PuntoMundo[2] != 0.0f;
    }
    // Forgets what was found (the next pick recomputes it).
    void Olvida()
    {
        PuntoMundo[0] = PuntoMundo[1] = PuntoMundo[2] = 0.0f;
        Transformacion = nullptr;
        PoligonoSuelo = nullptr;
        BichoCursor = nullptr;
        AreaCursor = nullptr;
        DummyCursor = nullptr;
        Elemento = nullptr;
        Valor = 0.0f;
    }
};

// A mouse message of a viewer as the interface gets it: the message, its modifiers and the
// manager's stored pick.
struct EventoRatonMundo {
    int32_t tipo = 0;
    int32_t x = 0, y = 0;
    int32_t valor = 0;
    int32_t modificadores = 0;
    PuntoCursor punto;
};

class CaraInterfazRaton {
public:
    virtual ~CaraInterfazRaton() = default;

    // ---- The mission ----
    // Whether the mission lets the viewers pick (a cutscene does not).
    virtual bool IsPicadoPermitido() { return true; }
    // The mission's pick-lock: no box selection starts and no viewer is under the mouse.
    virtual bool IsPicadoBloqueado() { return false; }
    // The manager stored a new pick.
    virtual void AvisaPuntoRaton(const PuntoCursor& punto) { (void)punto; }

    // ---- The in-game interface ----
    // The interface exists and is active, and its pointing mode (4 points at the world).
    virtual bool IsInterfazActiva() { return false; }
    virtual int32_t GetModoPuntero() { return 0; }
    // The interface has its cursor handler.
    virtual bool HayManejadorCursor() { return false; }
    // Whether the current cursor action accepts objects, and this area or bicho.
    virtual bool AccionAceptaObjetos() { return true; }
    virtual bool AccionAceptaArea(Area* area)
    {
        (void)area;
        return true;
    }
    virtual bool AccionAceptaBicho(Bicho* bicho)
    {
        (void)bicho;
        return true;
    }
    // The cursor handler's move and click handling.
    virtual void MueveRaton(const EventoRatonMundo& evento) { (void)evento; }
    virtual void ClickRaton(const EventoRatonMundo& evento) { (void)evento; }
    // The bichos a box collected are selected (never called with none).
    virtual void SeleccionaBichos(const std::vector<Bicho*>& bichos) { (void)bichos; }
    // The character the interface names for a vehicle without a driver; null for none.
    virtual Bicho* GetBichoDeVehiculo(Bicho* vehiculo)
    {
        (void)vehiculo;
        return nullptr;
    }
    // The program-wide last pick (its age starts again at 0).
    virtual void SetUltimoPunto(const PuntoCursor& punto) { (void)punto; }
    // The mouse left the world: the interface's mouse-over-the-world flag is cleared.
    virtual void SalidaRatonMundo() {}
    // Wheel notches for the developer trace overlays.
    virtual void RuedaTrazas(int32_t muescas) { (void)muescas; }

    // ---- Characters ----
    // The bicho's selection flags (0x1 selectable, 0x40 selectable with a squad member near).
    virtual int32_t GetFlagsSeleccion(const Bicho* bicho)
    {
        (void)bicho;
        return 0;
    }
    // Whether the vehicle's cabin has a driver record, and the driver it names.
    virtual bool GetConductor(Bicho* vehiculo, Bicho*& conductor)
    {
        (void)vehiculo;
        conductor = nullptr;
        return false;
    }
    // Whether a character belongs to the local player.
    virtual bool IsComandoLocal(const Bicho* bicho)
    {
        (void)bicho;
        return false;
    }
};

extern CaraInterfazRaton* g_InterfazRaton;
