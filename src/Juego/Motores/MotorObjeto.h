// The object motor: the movement engine of scenery objects that do not travel but turn where they
// stand (turrets, searchlights, rotating fittings). Its only movement is a turn to a heading with a
// turning step that ramps up by the turning acceleration; it can also be placed at a position. It
// takes no pushes, has no speed and ignores hand driving.
#pragma once

#include <cstdint>

#include "Juego/Navegacion/Motor.h"

class FlujoGrabaCarga;

// The states of the object motor.
enum EstadoObjeto : int32_t {
    OBJETO_PARADO = 0,
    OBJETO_INMOVILIZADO = 1,
    OBJETO_GIRANDO = 2,
    OBJETO_HECHO = 4,
    OBJETO_PAUSADO = 5,
    OBJETO_BLOQUEADO = 6,
};

// The object motor's own bits of the flag word.
constexpr uint32_t OBJETO_EN_MOVIMIENTO = 0x1;
constexpr uint32_t OBJETO_BIT_INMOVILIZADO = 0x2;

class MotorObjeto : public Motor {
public:
    MotorObjeto();
    ~MotorObjeto() override;

    int32_t Configura(const NodoDatos* nodo, Bicho* dueno) override;
    int32_t Libera() override;
    int32_t InicioTick() override;
    void Para() override;
    bool IrAPosicionEscenario(PoligonoMapa* poligono, const Vector3D* posicion, uint32_t angulo, bool comprueba,
                              int32_t tipo) override;
    bool SituaEnPosicion(PoligonoMapa* poligono, const Vector3D* posicion, uint32_t angulo, bool comprueba) override;
    void SetVelocidadAngular(uint32_t porTick) override { velocidadAngular = porTick; }
    void GiraHacia(uint32_t rumbo) override;
    void Pausa() override;
    void Reanuda() override;
    void Detiene() override;
    void Inmoviliza() override;
    const Punto2D* GetVectorVelocidad() override { return &vectorCero; }
    float GetVelocidad() override { return 0.0f; }
    uint32_t* GetAnguloDestino(uint32_t* salida) override { return &(*salida = anguloDestino); }
    uint32_t* GetVelocidadAngularActual(uint32_t* salida) override { return &(*salida = pasoGiro); }
    uint32_t* GetVelocidadAngular(uint32_t* salida) override { return &(*salida = velocidadAngular); }
    bool IsMoviendose() override { return estadoObjeto == OBJETO_GIRANDO; }
    bool IsPausado() override { return estadoObjeto == OBJETO_PAUSADO; }
    void Empuja(const Empuje*) override {}
    void Recoloca() override;
    int32_t Serializa(int32_t guardando, FlujoGrabaCarga* flujo) override;
    bool ColisionaVolumenes(Desplazamiento* paso, Bicho* otro, const Vector3D* posicionOtro,
                            uint32_t anguloOtro) override;
    bool RespondeAColision(Desplazamiento* paso) override { return ColisionaConBichos(paso); }
    Desplazamiento* GetDesplazamiento() override { return &desplazamiento; }
    void ChocaCon(Desplazamiento* paso) override;
    bool PruebaDesplazamiento(Desplazamiento*) override { return false; }
    void ReiniciaEmpujes() override {}
    bool ColisionaConBicho(Desplazamiento* paso, Bicho* otro) override;
    bool IsDestinoValido(Desplazamiento* paso) override;

    // The heading of this tick's turn into the displacement (only while turning): the turning step
    // ramps from the last committed one towards the turning rate and the last step lands exactly
    // on the target heading.
    virtual void CalculaGiro();

    int32_t GetEstadoObjeto() const { return estadoObjeto; }
    uint32_t GetPasoGiro() const { return pasoGiro; }
    uint32_t GetVelocidadAngularMax() const { return velocidadAngularMax; }
    uint32_t GetAceleracionAngular() const { return aceleracionAngular; }
    bool IsInmovilizado() const { return (flags & OBJETO_BIT_INMOVILIZADO) != 0; }

protected:
    friend struct GrabaMotorObjeto;

    void Resetea();
    void PonEstado(int32_t nuevo, int32_t palabra, bool moviendose);

    int32_t estadoObjeto = OBJETO_PARADO;
    int32_t estadoAntesPausa = OBJETO_PARADO;
    Desplazamiento desplazamiento;
    Desplazamiento desplazamientoAnterior;
    uint32_t anguloDestino = 0;
    uint32_t velocidadAngularMax = 0;  // "VELANGULARMAX": kept and saved, the turn does not use it
    uint32_t velocidadAngular = 0;
    uint32_t pasoGiro = 0;  // the heading change of the last committed turn (its size)
    uint32_t aceleracionAngular = 0;  // "ACELANGULAR"
    // A turn asked within this of the present heading is done at once (2 degrees for an object).
    uint32_t margenGiroInmediato = 0;
};

// The object motor's polygon filter: walkable or lamp-post floor, not next to an unwalkable one.
bool FiltroPoligonoObjeto(const PoligonoMapa* poligono, const void* datos);
