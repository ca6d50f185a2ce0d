// The world's contact pass. Once per world tick, after every bicho has run its own update, it
// sorts the bichos of the world's collision list by collision class, finds which of them touch one
// another and tells both (event 38, the other bicho, and the motors' contact lists), lets moving
// vehicles hit the scenery objects registered for it, warns the bichos standing in a moving
// vehicle's run-over warning zone and those inside a registered danger zone by sending them a
// position to run to (event 160), tells the occupancy zones which walkers touch them, and lets
// every active run-time cable test whether someone tripped it.
//
// The contact grids are refilled here every tick with the walkers only: the vehicles, the moved
// and the still bodies look for walkers through them. The world reaches the pass through
// `EntornoContactos`, which says where the bichos, the grids and the world's lists are.
#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "Juego/Comun/PosMundo.h"
#include "base/Vectores.h"

class Bicho;
class CableDinamico;
class FlujoGrabaCarga;
class GeometriaEscenario;
class Mundo;
class PoligonoMapa;
class RejillaColision;
class VolumenColision;
class ZonaOcupacion;

// The events the pass sends.
constexpr int32_t EVENTO_CONTACTO = 38;  // parameter: the other bicho
constexpr int32_t EVENTO_CONTACTO_VOLUMEN_EXTRA = 39;  // to the owner of an extra volume; the touched bicho
constexpr int32_t EVENTO_HUYE_A = 160;  // parameter: the PosMundo to run to

// Behaviour kinds the pass treats apart.
constexpr int32_t COMPOR_AVISA_PARADO = 114;  // a vehicle that warns both ways while it stands
constexpr int32_t COMPOR_VOLUMEN_ESPECIAL = 50;  // tested against allies only, where allies stand
constexpr int32_t COMPOR_VOLUMEN_EXTRA_A_TODOS = 45;  // its extra volumes also touch the moved bodies

// The pass's own numbers.
constexpr float DISTANCIA_CONTACTO_PEATONES = 24.0f;
constexpr float MARGEN_CAJA_CONTACTO = 12.0f;
constexpr float MARGEN_CELDA_PEATON = 12.0f;
constexpr float BANDA_AVISO_MARCHA = 25.0f;
constexpr float BANDA_AVISO_PARADO_DELANTE = 75.0f;
constexpr float BANDA_AVISO_PARADO_DETRAS = 125.0f;
constexpr float RADIO_REGISTRO_MANIPULANDO = 60.0f;
constexpr int32_t VALOR_MANIPULADO_AMPLIA = 3;
constexpr int32_t VALOR_INICIAL_CONTROL = 2000;
constexpr int32_t CLASE_VOLUMEN_HUIDA = 7;
constexpr int32_t GOLPE_VEHICULO = 9;
constexpr int32_t CLASE_GOLPE_VEHICULO = 2;

// A scenery object that a moving vehicle hits when the vehicle's volume, enlarged by the object's
// margin, reaches the object's point. Its owner registers it and says what a hit does.
class ObjetoGolpeEscenario {
public:
    virtual ~ObjetoGolpeEscenario() = default;
    virtual bool IsDesactivado() const = 0;
    virtual int32_t GetEscenario() const = 0;
    virtual Vector3D GetPunto() const = 0;
    virtual float GetMargen() const = 0;
    // Kind, class, the bearing from the vehicle to the object (binary angle), the vehicle's speed.
    virtual void Golpea(int32_t tipo, int32_t clase, uint32_t rumbo, float velocidad) = 0;
};

// An additional collision volume carried by a bicho (a boom, a blade...), placed where its owner
// puts it; its heading is the sum of its two angles.
struct VolumenContactoExtra {
    Bicho* dueno = nullptr;
    VolumenColision* volumen = nullptr;
    Vector3D posicion;
    PoligonoMapa* poligono = nullptr;
    uint32_t angulo1 = 0;
    uint32_t angulo2 = 0;
};

// A place the bichos must leave: a vertical cylinder of radius `radio` and height `altura` on its
// centre.
struct ZonaPeligro {
    int32_t escenario = -1;
    Vector3D centro;
    PoligonoMapa* poligono = nullptr;
    float radio = 0.0f;
    float altura = 0.0f;
};

// What the pass needs of the world.
class EntornoContactos {
public:
    virtual ~EntornoContactos() = default;
    // The world's visit stamp moved on (restarting it clears every bicho's stamp); the new value.
    virtual uint32_t AvanzaMarcaVisita() = 0;
    // Every scene's contact grid emptied.
    virtual void VaciaRejillas() = 0;
    virtual RejillaColision* GetRejilla(int32_t escenario) = 0;
    virtual GeometriaEscenario* GetGeometria(int32_t escenario) = 0;
    virtual int32_t GetNumEscenarios() = 0;
    // Every bicho of the collision list, in its order.
    virtual void RecorreColisionables(const std::function<void(Bicho*)>& visita) = 0;
    // A walker on a polygon with a pending special change is handed the change's data.
    virtual void AplicaPoligonoEspecial(Bicho* peaton) = 0;
    virtual void AplicaCambiosSector() = 0;
    // The occupancy zones of a scene, and the run-time cables.
    virtual void RecorreZonasOcupacion(int32_t escenario, const std::function<void(ZonaOcupacion&)>& visita) = 0;
    virtual void RecorreCablesDinamicos(const std::function<void(CableDinamico&)>& visita) = 0;
};

class ControlAtropello {
public:
    ControlAtropello();
    virtual ~ControlAtropello() = default;
    ControlAtropello(const ControlAtropello&) = delete;
    ControlAtropello& operator=(const ControlAtropello&) = delete;

    // Configures the pass: no warning position, the saved value 2000, room for the lists; 0.
    int32_t Inicializa();
    // The per-tick pass on the world.
    void Actualiza(EntornoContactos& entorno);
    // The grids emptied and every pedestrian entered into its scene's grid where it stands, as the
    // pass does first. The grids are not saved: a loaded world refills them so that the walkers
    // of its first tick find each other as they did in the tick after the save.
    void RellenaRejillasPeatones(EntornoContactos& entorno);
    // One routine for both directions (1 saves, 0 loads): the configured byte, then, when set, the
    // saved value and the last warning position. 0, or 1 (not configured) when a field fails.
    int32_t GrabaCarga(int32_t direccion, FlujoGrabaCarga* flujo);

    // Registrations of the world's scenery objects, extra volumes and danger zones; the registrant
    // keeps them alive until it takes them out.
    void AnadeObjetoGolpe(ObjetoGolpeEscenario* objeto);
    void QuitaObjetoGolpe(ObjetoGolpeEscenario* objeto);
    void AnadeVolumenExtra(const VolumenContactoExtra* volumen);
    void QuitaVolumenExtra(const VolumenContactoExtra* volumen);
    void AnadeZonaPeligro(const ZonaPeligro* zona);
    void QuitaZonaPeligro(const ZonaPeligro* zona);

    bool IsConfigurado() const { return configurado != 0; }
    int32_t GetValorGuardado() const { return valorGuardado; }
    const PosMundo& GetPosAviso() const { return posAviso; }
    const std::vector<Bicho*>& GetPeatones() const { return peatones; }
    const std::vector<Bicho*>& GetMovidos() const { return movidos; }
    const std::vector<Bicho*>& GetQuietos() const { return quietos; }
    const std::vector<Bicho*>& GetEspeciales() const { return especiales; }

    // The steps of `Actualiza`, in their order.
    void ConstruyeListas(EntornoContactos& entorno);
    void ContactosPeatones(EntornoContactos& entorno);
    void ContactosMovidos(EntornoContactos& entorno);
    void ContactosVolumen(EntornoContactos& entorno);
    void ContactosVolumenesExtra();
    void ActualizaCables(EntornoContactos& entorno);
    void AvisosZonasPeligro(EntornoContactos& entorno);
    // One vehicle's scenery hits and run-over warnings.
    void ImpactosEscenario(Bicho* vehiculo);
    void AvisoAtropello(EntornoContactos& entorno, Bicho* vehiculo);

private:
    void ContactosVolumenDe(EntornoContactos& entorno, Bicho* a, bool soloAliados);
    void ContactoVolumenExtra(const VolumenContactoExtra& x, Bicho* otro);
    void Avisa(EntornoContactos& entorno, Bicho* vehiculo, Bicho* amenazado, bool delante);

    uint8_t configurado = 0;
    std::vector<Bicho*> peatones;
    std::vector<Bicho*> movidos;
    std::vector<Bicho*> quietos;
    std::vector<Bicho*> especiales;
    std::vector<const VolumenContactoExtra*> volumenesExtra;
    // The touching walkers found this tick, in the order they were found.
    std::vector<std::pair<Bicho*, Bicho*>> parejasPeatones;
    PosMundo posAviso;
    int32_t valorGuardado = 0;
    // The registrations.
    std::vector<ObjetoGolpeEscenario*> objetosGolpe;
    std::vector<const VolumenContactoExtra*> volumenesRegistrados;
    std::vector<const ZonaPeligro*> zonasPeligro;
};

// The pass's view of a running world.
class EntornoContactosMundo : public EntornoContactos {
public:
    explicit EntornoContactosMundo(Mundo& mundo) : mundo(mundo) {}
    uint32_t AvanzaMarcaVisita() override;
    void VaciaRejillas() override;
    RejillaColision* GetRejilla(int32_t escenario) override;
    GeometriaEscenario* GetGeometria(int32_t escenario) override;
    int32_t GetNumEscenarios() override;
    void RecorreColisionables(const std::function<void(Bicho*)>& visita) override;
    void AplicaPoligonoEspecial(Bicho* peaton) override;
    void AplicaCambiosSector() override;
    void RecorreZonasOcupacion(int32_t escenario, const std::function<void(ZonaOcupacion&)>& visita) override;
    void RecorreCablesDinamicos(const std::function<void(CableDinamico&)>& visita) override;

private:
    Mundo& mundo;
};
