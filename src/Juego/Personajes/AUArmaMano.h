// Firing a hand weapon through the character's weapon handler: the machine gun, the short rifle,
// the bazooka, the harpoon gun and the slingshot share this one action, each with its row of
// `DatosArmaMano` (its item, its handler weapon, its orders and the few rules where it differs).
//
// The action owns the orders and the turn toward the target; the handler owns the weapon: its
// draw, holster and firing animations, the reload time, the line of fire and the shots. So the
// action never decides a hit: it hands the target over and watches the handler's phase.
//
// A firing order to an idle character selects the weapon, draws it, turns and fires: one click.
// A weapon is always put away before the character does anything else: an order that replaces the
// action first holsters (four ticks counting, then waiting for the handler), and the behaviour
// keeps that order until the action has ended. When the weapon conditions stop holding (the weapon
// handed over, a vehicle entered, another posture) the action ends as a finished holster does.
#pragma once

#include <cstdint>

#include "Juego/Comun/PosMundo.h"
#include "Juego/Personajes/AccionUsuario.h"
#include "base/Vectores.h"

class Dummy;

// The row of one weapon. Orders of value 0 do not exist for it.
struct DatosArmaMano {
    int32_t idAccion;
    int32_t tipoObjeto;  // the carried item's behaviour kind
    int32_t armaManejador;  // the handler's weapon code
    int32_t ordenDesenfundar;
    int32_t ordenEnfundar;
    int32_t ordenBicho;
    int32_t ordenPosicion;
    int32_t ordenDummy;
    bool tomaDisparosSinTipo;  // orders 17 and 18
    bool buceando;  // diving is a posture of the weapon conditions
    bool necesitaCohetes;  // the bazooka rounds of the status record are a weapon condition
    bool seleccionaAlDisparar;  // a firing order that draws selects the item
    bool vozAlRechazar;  // the refusal voice when the handler refuses a shot
    bool vozSinCondiciones;  // the refusal voice on a firing order without the weapon conditions
    bool avisaAlEnfundar;  // the holster order says "done" at once
    bool apostarSoloTermina;  // ended by the posting order: only idle
    bool arpon;  // the harpoon's water rules (voices, the underwater rope effect, the model's tilt)
    int32_t capacidad;  // reported while the item is carried; -1 none
};

extern const DatosArmaMano ARMA_MANO_METRALLETA;
extern const DatosArmaMano ARMA_MANO_RIFLE_CORTO;
extern const DatosArmaMano ARMA_MANO_BAZOOKA;
extern const DatosArmaMano ARMA_MANO_ARPON;
extern const DatosArmaMano ARMA_MANO_TIRACHINAS;

class AUArmaMano : public AccionUsuario {
public:
    enum EstadoArma : int32_t {
        ARMA_INACTIVA = 0,
        ARMA_DESENFUNDANDO = 1,
        ARMA_LISTA = 2,
        ARMA_GIRANDO_BICHO = 3,
        ARMA_GIRANDO_DUMMY = 4,
        ARMA_GIRANDO_POSICION = 5,
        ARMA_DISPARANDO_BICHO = 6,
        ARMA_DISPARANDO_DUMMY = 7,
        ARMA_DISPARANDO_POSICION = 8,
        ARMA_GIRANDO_DIRECCION = 9,
        ARMA_ENFUNDANDO = 10,
        ARMA_ENFUNDADA = 11,
    };
    // The status-record flags: active, drawing, holstered.
    static constexpr uint32_t BANDERA_ACTIVA = 0x20000;
    static constexpr uint32_t BANDERA_DESENFUNDANDO = 0x8000;
    static constexpr uint32_t BANDERA_ENFUNDADA = 0x10000;
    // 5 degrees in binary-angle units.
    static constexpr uint32_t LIMITE_PUNTERIA = 59652323u;
    static constexpr int32_t TICKS_ENFUNDANDO = 3;

    explicit AUArmaMano(const DatosArmaMano& datos) : datos(datos) {}
    ~AUArmaMano() override;

    void Aborta() override;
    int32_t Configura(const NodoDatos* nodo) override;
    void Paso() override;
    bool ProcesaOrden(const Orden* orden) override;
    // The handler set to this weapon, the targets cleared, then the order.
    void Comienza(const Orden* orden) override;
    void Finaliza(int32_t motivo) override;
    bool IsActiva() override { return estado != ARMA_INACTIVA; }
    bool IsCancelable() override { return true; }
    bool IsIninterrumpible() override { return true; }
    int32_t GetIdAccion() override { return datos.idAccion; }
    int32_t EntregaResultado(ParametrosPersonaje* parametros) override;
    // The base block; when configured the state, the pending holster, the count and the three
    // targets.
    int32_t Serializa(int32_t direccion, FlujoGrabaCarga* flujo) override;

    const DatosArmaMano& GetDatos() const { return datos; }
    int32_t GetEstado() const { return estado; }
    bool IsEnfundarPendiente() const { return enfundarPendiente != 0; }
    Bicho* GetObjetivo() const { return objetivo; }
    Dummy* GetDummyObjetivo() const { return dummy; }
    const PosMundo& GetPosicion() const { return posicion; }

private:
    enum TipoObjetivo : int32_t { OBJETIVO_BICHO = 0, OBJETIVO_DUMMY = 1, OBJETIVO_POSICION = 2, OBJETIVO_NINGUNO = 3 };

    bool IsArmaEnCondiciones(bool paraDisparar) const;
    bool IsEnAgua() const;
    bool IsBajoAgua() const;
    TipoObjetivo Objetivo() const;
    bool PuntoObjetivo(Vector3D& punto) const;
    bool IsApuntado() const;
    void Gira();
    void LimpiaObjetivos();
    void ReiniciaCampos();
    // Firing at the stored target, the whole procedure of a firing order.
    void Dispara();
    // The handler's shot at the stored target: 0 started, 1 refused.
    int32_t DisparoManejador();
    void EfectoArpon();
    void EmpiezaEnfundar();
    void Desenfunda();
    void TerminaEnfundada(int32_t motivo);
    void Rechaza();

    const DatosArmaMano& datos;
    int32_t estado = ARMA_INACTIVA;
    uint8_t enfundarPendiente = 0;
    Bicho* objetivo = nullptr;
    Dummy* dummy = nullptr;
    PosMundo posicion;  // set while its polygon is
    int32_t cuenta = 0;
};
