// Three devices that go off, or are made safe, once: the sea mine with its float at the surface,
// the detonator whose wires are cut with pliers, and the scenery object that reacts to a large
// enough explosion.
//
// A sea mine lies in an underwater scenario and shows its float in the surface scenario above. Any
// bicho but an enemy and its own defuser that touches it, or a detonating impact, blows it up on
// the next tick; a defused mine may move away and vanish. Defusing and exploding both raise the
// mission event of "EVENTO_AL_DESACTIVAR".
#pragma once

#include <cstdint>

#include "Juego/Bichos/ComporObjetos.h"
#include "Juego/Comun/PosMundo.h"

class EfectoAnim2D;

constexpr int32_t TIPO_COMPOR_MINA_SUBMARINA = 45;
constexpr int32_t TIPO_COMPOR_EXPLOTABLE = 64;

// The part of the sea mine published as its kind data.
struct RegistroMinaSubmarina {
    uint8_t desactivada = 0;
    uint8_t explotada = 0;
    uint8_t seleccionable = 0;  // counts as in the selectable list
    uint8_t flotadorVisible = 0;  // the float (the owner's dummy) shows at the surface
    uint8_t golpeada = 0;  // a detonating impact arrived
};

class ComporMinaSubmarina : public ComporConGrabacion {
public:
    static constexpr int32_t EVENTO_IMPACTO_MINA = 5;
    static constexpr int32_t EVENTO_TOCADA = 39;
    static constexpr int32_t EVENTO_DESACTIVA = 125;
    static constexpr int32_t EVENTO_DESACTIVANDO = 126;
    static constexpr int32_t EVENTO_NO_DESACTIVANDO = 127;
    static constexpr int32_t EXPLOSION_MINA = 2;
    static constexpr float VELOCIDAD_ALEJA = 2.0f;

    ~ComporMinaSubmarina() override;
    uint8_t Libera() override;
    // "EVENTO_AL_DESACTIVAR" and "POSIRTRASDESACTIVAR".
    int32_t Inicializa(const NodoDatos* nodo) override;
    // Refused (1) when the mine's scenario has no surface scenario.
    int32_t SetDueno(Bicho* nuevoDueno) override;
    void QuitaDueno() override;
    void Actualiza() override;
    void RecibeEvento(int32_t codigo, void* parametro) override;

    RegistroMinaSubmarina registro;
    uint8_t tocada = 0;
    Bicho* desactivador = nullptr;
    uint32_t eventoAlDesactivar = 0;
    PosMundo posTrasDesactivar;
    EfectoAnim2D* cableMina = nullptr;
    uint8_t alejandose = 0;

protected:
    void LimpiaCampos() override;
    int32_t SerializaCampos(int32_t direccion, FlujoGrabaCarga* flujo) override;
    int32_t GetCodigoTipo() const override { return TIPO_COMPOR_MINA_SUBMARINA; }
    void* GetDatosTipo() override { return &registro; }
    uint32_t GetTamanoDatosTipo() const override { return sizeof registro; }

private:
    // Puts the float on the surface floor over the mine; false when there is no surface there.
    bool ColocaFlotador();
    void Desactiva();
    void Explota();
};

class ComporDetonadorAlicates : public ComporConGrabacion {
public:
    static constexpr int32_t EVENTO_ALICATES = 46;
    static constexpr uint32_t MASCARA_DETONADOR = 0x8000;

    ~ComporDetonadorAlicates() override;
    uint8_t Libera() override;
    // "EVENTO_AL_DESACTIVARSE" and "POS_LUZ".
    int32_t Inicializa(const NodoDatos* nodo) override;
    int32_t SetDueno(Bicho* nuevoDueno) override;
    void RecibeEvento(int32_t codigo, void* parametro) override;

    uint8_t activo = 1;
    uint32_t eventoAlDesactivarse = 0;
    EfectoAnim2D* luz = nullptr;
    PosMundo posLuz;

protected:
    void LimpiaCampos() override;
    int32_t SerializaCampos(int32_t direccion, FlujoGrabaCarga* flujo) override;
};

class ComporExplotable : public ComporConGrabacion {
public:
    static constexpr int32_t EVENTO_IMPACTO_EXPLOSION = 5;
    static constexpr int32_t TAM_ANIMACION = 100;

    ~ComporExplotable() override { DestruyeBase(); }
    int32_t Inicializa(const NodoDatos* nodo) override;
    int32_t SetDueno(Bicho* nuevoDueno) override;
    void Actualiza() override;
    void RecibeEvento(int32_t codigo, void* parametro) override;

    uint32_t evento = 0;  // "EVENTO"
    uint8_t explotado = 0;
    uint8_t cache = 0;  // "CACHE"
    char aniExplosion[TAM_ANIMACION] = {};  // "ANIEXPLOSION"
    int32_t intensidad = 0;  // "INTENSIDAD_DETECCION": 0 minor, 1 medium, 2 major
    uint32_t destrozoGrafico = 0;  // "DESTROZOOGRAFICO"
    uint32_t scriptEventos = 0;  // "SCRIPTEVENTOS"
    int32_t cuenta = 0;  // ticks left in the explosion animation

protected:
    void LimpiaCampos() override;
    int32_t SerializaCampos(int32_t direccion, FlujoGrabaCarga* flujo) override;
    int32_t GetCodigoTipo() const override { return TIPO_COMPOR_EXPLOTABLE; }
};
