// The traps the squad sets for enemy soldiers: the covered pit, the spring trap and the trip wire.
//
// An enemy soldier (a scripted one or one of a patrol) who steps on an armed pit falls in, dust
// rises, and every other pit of the scenario within 500 units is betrayed: it blinks for 25 ticks
// and hides again. A set spring trap snaps on the first enemy soldier and hurts him. A trip wire is
// laid between two stakes with a visible cable; an explosive may be tied to it, and anyone but an
// ally crossing the wire sets the explosive off, after which the wire is taken down.
#pragma once

#include <cstdint>

#include "Juego/Bichos/ComporObjetos.h"
#include "Juego/Bichos/DatosTrampas.h"
#include "Juego/Mapa/CableDinamico.h"

class EfectoAnim2D;

constexpr int32_t TIPO_COMPOR_TRAMPA_FOSO = 73;

// The pit's record, published as its kind data.
struct RegistroFoso {
    uint8_t armada = 1;
    uint8_t reservado = 0;
    uint8_t activada = 0;  // an enemy fell in
    uint8_t descubierta = 0;  // revealed, blinking
    uint8_t anulada = 0;  // made harmless
    uint8_t usada = 0;  // can no longer be revealed
    uint8_t reservado2[2] = {};
    int32_t cuenta = -1;  // ticks left in the reveal; -1 none
};

class ComporTrampaFoso : public ComporConGrabacion {
public:
    static constexpr int32_t EVENTO_PISADA = 38;
    static constexpr int32_t EVENTO_CAIDO = 180;  // to the victim: the pit
    static constexpr int32_t EVENTO_DESCUBRE = 182;
    static constexpr int32_t EVENTO_TAPA = 183;
    static constexpr int32_t EVENTO_ANULA = 184;
    static constexpr int32_t TICKS_DESCUBIERTA = 25;
    static constexpr float DISTANCIA_AVISO = 500.0f;
    static constexpr uint32_t PERCEPCION_B_FOSO = 0x200;

    ~ComporTrampaFoso() override;
    uint8_t Libera() override;
    int32_t Inicializa(const NodoDatos* nodo) override;
    int32_t SetDueno(Bicho* nuevoDueno) override;
    void Actualiza() override;
    void RecibeEvento(int32_t codigo, void* parametro) override;

    RegistroFoso registro;
    int32_t parpadeo = 0;  // 0 to 3
    EfectoAnim2D* polvo = nullptr;

protected:
    void LimpiaCampos() override;
    int32_t SerializaCampos(int32_t direccion, FlujoGrabaCarga* flujo) override;
    int32_t GetCodigoTipo() const override { return TIPO_COMPOR_TRAMPA_FOSO; }
    void* GetDatosTipo() override { return &registro; }
    uint32_t GetTamanoDatosTipo() const override { return sizeof registro; }

private:
    void Descubre();
    void Cae(Bicho* victima);
    void BorraPolvo();
};

class ComporCepo : public ComporConGrabacion {
public:
    static constexpr int32_t EVENTO_PISADA = 38;
    static constexpr int32_t PLANTILLA_IMPACTO = 10;
    static constexpr uint32_t RECOGIDA_CEPO = 0x40000;

    ~ComporCepo() override { DestruyeBase(); }
    int32_t Inicializa(const NodoDatos* nodo) override;
    int32_t SetDueno(Bicho* nuevoDueno) override;
    void RecibeEvento(int32_t codigo, void* parametro) override;
    uint8_t armado = 0;

protected:
    void LimpiaCampos() override { armado = 0; }
    int32_t SerializaCampos(int32_t direccion, FlujoGrabaCarga* flujo) override;
    int32_t GetCodigoTipo() const override { return TIPO_COMPOR_CEPO; }
};

class ComporTrampaCable : public ComporConGrabacion, public OyenteCable {
public:
    static constexpr int32_t EVENTO_COGIDA = 43;
    static constexpr int32_t EVENTO_QUITA = 192;  // its explosive went: take the wire down
    static constexpr int32_t EVENTO_ATADO = 189;  // to the explosive: tied to this wire
    static constexpr int32_t EVENTO_DESATADO = 190;
    static constexpr int32_t EVENTO_SUELTA = 191;  // to the explosive: go off
    static constexpr uint32_t RECOGIDA_CABLE = 0x40000;

    ~ComporTrampaCable() override;
    uint8_t Libera() override;
    int32_t Inicializa(const NodoDatos* nodo) override;
    int32_t SetDueno(Bicho* nuevoDueno) override;
    void Actualiza() override;
    void RecibeEvento(int32_t codigo, void* parametro) override;
    // The cable's crossing test reaches the trap here.
    void RecibeEvento(int32_t codigo, Bicho* bicho) override;
    // Whether the bicho can be tied to a wire: a bomb, a grenade, a mine or a gas bomb.
    static bool IsAtable(const Bicho* bicho);
    static bool IsTipoAtable(int32_t tipo);

    DatosTrampaCable datos;  // bomb, loader, and who is told when the wire goes
    EfectoAnim2D* estaca1 = nullptr;
    EfectoAnim2D* estaca2 = nullptr;
    CableDinamico* cable = nullptr;
    uint8_t quitar = 0;

protected:
    void LimpiaCampos() override;
    int32_t SerializaCampos(int32_t direccion, FlujoGrabaCarga* flujo) override;
    int32_t GetCodigoTipo() const override { return TIPO_COMPOR_TRAMPA_CABLE; }
    void* GetDatosTipo() override { return &datos; }
    uint32_t GetTamanoDatosTipo() const override { return sizeof datos; }

private:
    void Tiende(const TramoCableTrampa& tramo);
    void Dispara(Bicho* cruza);
    void Destruida();
    // Removes the cable and the stakes; `desdeTick` also shows the owner again.
    void Retira(bool desdeTick);
    void BorraEstacas();
};

// A stake, a light or a dust cloud: an effect object playing a 2D set at a world position, in the
// scenario given (-1: that of the polygon). Null when it cannot start.
EfectoAnim2D* CreaEfectoPosicion(int32_t escenario, const Vector3D& posicion, PoligonoMapa* poligono, uint32_t angulo,
                                 float tamano, const char* grafico, int32_t opcion);
// An effect object saved behind a presence word; loading makes it anew.
int32_t GrabaCargaEfectoAnim2D(int32_t direccion, EfectoAnim2D** efecto, FlujoGrabaCarga* flujo);
