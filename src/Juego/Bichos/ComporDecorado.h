// Small behaviours of ordinary scenery, each with one simple job: a house marker, a safe that
// opens once, a wardrobe with its tooltip, a buoy that bobs and dips when a vehicle hits it, an
// object that raises a mission event when used, a plain object, a cache that flashes, and a
// notifier that passes impacts and uses on to a named bicho.
#pragma once

#include <cstdint>
#include <vector>

#include "Juego/Bichos/ComporObjetos.h"

// A marker: initialisation and binding only, no kind.
class ComporCasa : public Compor {
public:
    ~ComporCasa() override { DestruyeBase(); }
};

struct DatosCajaFuerte {
    uint8_t abierta = 0;
    uint8_t abrirPendiente = 0;
};

// A safe: published as kind 20; the open-safe action's event 46 opens it once, and the next tick
// plays its opening.
class ComporCajaFuerte : public ComporConGrabacion {
public:
    static constexpr int32_t EVENTO_ABRE = 46;
    static constexpr uint32_t USO_ABRIBLE = 0x800;  // in the owner's use bits
    static constexpr uint32_t CLASE_ABIERTA = 0x10;  // in the owner's class bits

    ~ComporCajaFuerte() override { DestruyeBase(); }
    int32_t SetDueno(Bicho* nuevoDueno) override;
    void QuitaDueno() override;
    void Actualiza() override;
    void RecibeEvento(int32_t codigo, void* parametro) override;

    DatosCajaFuerte datos;

protected:
    void LimpiaCampos() override { datos = {}; }
    int32_t SerializaCampos(int32_t direccion, FlujoGrabaCarga* flujo) override;
    int32_t GetCodigoTipo() const override;
    void* GetDatosTipo() override { return &datos; }
    uint32_t GetTamanoDatosTipo() const override { return sizeof datos; }
};

struct DatosArmario {
    uint8_t reservado = 0;
    char tooltip[33] = {};  // "TOOLTIP"
};

// A wardrobe: published as kind 95 with its tooltip.
class ComporArmario : public ComporConGrabacion {
public:
    static constexpr uint32_t CLASE_ARMARIO = 0x10;  // in the owner's class bits

    ~ComporArmario() override { DestruyeBase(); }
    int32_t Inicializa(const NodoDatos* nodo) override;
    int32_t SetDueno(Bicho* nuevoDueno) override;
    // The owner's tooltip becomes the first four characters of the wardrobe's.
    void PostActualiza() override;

    DatosArmario datos;

protected:
    void LimpiaCampos() override { datos = {}; }
    int32_t SerializaCampos(int32_t direccion, FlujoGrabaCarga* flujo) override;
    int32_t GetCodigoTipo() const override;
    void* GetDatosTipo() override { return &datos; }
    uint32_t GetTamanoDatosTipo() const override { return sizeof datos; }
};

// A buoy: published as kind 126, it loops "FLOTAR"; a vehicle that runs into it pushes it down,
// 5 deeper each tick it is hit, at most 23.5; left alone it rises, 0.3 faster each tick, until it
// rests at 1.
class ComporBoya : public ComporConGrabacion {
public:
    static constexpr int32_t EVENTO_CHOQUE = 38;  // parameter: the bicho that runs into it
    static constexpr float HUNDIMIENTO_REPOSO = 1.0f;
    static constexpr float HUNDIMIENTO_MAXIMO = 23.5f;
    static constexpr float PASO_HUNDIMIENTO = 5.0f;
    static constexpr float PASO_AMORTIGUACION = 0.3f;

    ~ComporBoya() override { DestruyeBase(); }
    int32_t Inicializa(const NodoDatos* nodo) override;
    int32_t SetDueno(Bicho* nuevoDueno) override;
    void PostActualiza() override;
    void Actualiza() override;
    void RecibeEvento(int32_t codigo, void* parametro) override;

    float hundimiento = HUNDIMIENTO_REPOSO;
    float impulso = 0.0f;
    float amortiguacion = 0.0f;

protected:
    void LimpiaCampos() override;
    int32_t SerializaCampos(int32_t direccion, FlujoGrabaCarga* flujo) override;
    int32_t GetCodigoTipo() const override;
};

// An object that raises "EVENTO" when a character uses it, and gives the owner its tooltip.
class ComporLanzaEvento : public ComporConGrabacion {
public:
    static constexpr int32_t EVENTO_USO = 46;

    ~ComporLanzaEvento() override { DestruyeBase(); }
    int32_t Inicializa(const NodoDatos* nodo) override;
    void PostActualiza() override;
    void RecibeEvento(int32_t codigo, void* parametro) override;

    uint32_t evento = 0;
    char tooltip[33] = {};

protected:
    void LimpiaCampos() override;
    int32_t SerializaCampos(int32_t direccion, FlujoGrabaCarga* flujo) override;
};

// Passes impacts and uses of its object on to the bicho named "BICHO_A_NOTIFICAR" (event 266),
// found by name each time; published as kind 121.
class ComporNotificadorImpacto : public ComporConGrabacion {
public:
    static constexpr int32_t EVENTO_IMPACTO = 5;
    static constexpr int32_t EVENTO_USO = 46;
    static constexpr int32_t EVENTO_AVISO = 266;
    enum Opciones : uint32_t { BAJITO = 1, ACUCHILLABLE = 2, ATENAZABLE = 4 };
    // The owner's class bits: a target of shots, of the knife, of the pliers.
    static constexpr uint32_t CLASE_IMPACTABLE = 0x2;
    static constexpr uint32_t CLASE_ACUCHILLABLE = 0x4;
    static constexpr uint32_t CLASE_ATENAZABLE = 0x4000;

    ~ComporNotificadorImpacto() override { DestruyeBase(); }
    int32_t Inicializa(const NodoDatos* nodo) override;
    int32_t SetDueno(Bicho* nuevoDueno) override;
    void RecibeEvento(int32_t codigo, void* parametro) override;

    char bichoANotificar[32] = {};
    uint32_t opciones = 0;

protected:
    void LimpiaCampos() override;
    int32_t SerializaCampos(int32_t direccion, FlujoGrabaCarga* flujo) override;
    int32_t GetCodigoTipo() const override;
};

// A plain object that can be picked up.
class ComporGenerico : public Compor {
public:
    static constexpr uint32_t COGIDA_GENERICO = 0x40000;  // in the owner's pick-up bits

    ~ComporGenerico() override { DestruyeBase(); }
    int32_t SetDueno(Bicho* nuevoDueno) override;
};

// A cache: its object flashes from the moment it is bound.
class ComporCache : public Compor {
public:
    static constexpr uint32_t USO_CACHE = 0x400;  // in the owner's use bits, cleared on unbinding

    ~ComporCache() override { DestruyeBase(); }
    int32_t SetDueno(Bicho* nuevoDueno) override;
    void QuitaDueno() override;
};

// A steam vent: switched (events 226 and 227), it hisses through its "INI", "RUN" and "END"
// pictures, scalds whoever the world reports in the steam (event 38), and blocks its walkable floor
// polygon once it has run 50 ticks; then it rests hidden. Published as kind 69. It never accepts a
// switch: a switch wired to it alone does not change state.
class ComporVapor : public ComporConGrabacion {
public:
    enum Estado : int32_t { REPOSO = 1, EMPEZANDO = 2, SALIENDO = 3, ACABANDO = 4 };
    enum Flags : uint32_t { CAMBIO = 1, QUEMA = 2, BLOQUEO = 4 };
    static constexpr int32_t EVENTO_DENTRO = 38;  // parameter: the bicho in the steam
    static constexpr int32_t EVENTO_APAGA = 226;
    static constexpr int32_t EVENTO_ENCIENDE = 227;
    static constexpr int32_t EVENTO_IMPACTO = 5;
    static constexpr int32_t PLANTILLA_IMPACTO_VAPOR = 17;
    static constexpr int32_t TICKS_BLOQUEO = 50;
    static constexpr int32_t CUENTA_SIN_DIBUJO = 5;
    // The most bichos a saved vent lists.
    static constexpr uint32_t MAX_DENTRO = 1024;

    ~ComporVapor() override { DestruyeBase(); }
    // Idle; "TICKS_SALIENDO_VAPOR" of the global parameters.
    int32_t Inicializa(const NodoDatos* nodo) override;
    int32_t SetDueno(Bicho* nuevoDueno) override;
    void Actualiza() override;
    void RecibeEvento(int32_t codigo, void* parametro) override;

    int32_t estado = REPOSO;
    int32_t cuenta = 0;
    int32_t restante = 0;
    int32_t ticksVapor = 0;
    uint32_t flags = 0;
    std::vector<Bicho*> dentro;  // reported in the steam since the last tick

protected:
    void LimpiaCampos() override;
    int32_t SerializaCampos(int32_t direccion, FlujoGrabaCarga* flujo) override;
    int32_t GetCodigoTipo() const override;

private:
    void Entra(int32_t nuevo);
    // The frame count of the picture just set, less one; 5 without one.
    int32_t CuentaDibujo() const;
};
