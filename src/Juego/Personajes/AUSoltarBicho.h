// Dropping an item (action 11): the character puts a carried item down on the ground beside
// itself: it finds a free spot next to itself, turns to it, plays the drop animation and, at the
// animation's time mark, the item leaves its carried items and lies at that spot. The item leaves
// exactly once: at the mark, at the end of an animation without marks, or when the action is ended
// during the animation before the mark.
#pragma once

#include <cstdint>

#include "Juego/Personajes/AccionUsuario.h"
#include "base/Vectores.h"

class PoligonoMapa;

class AUSoltarBicho : public AccionUsuario {
public:
    static constexpr int32_t ID = 11;

    enum EstadoSoltar : int32_t {
        SOLTAR_QUIETO = 0,
        SOLTAR_ENCARANDO = 1,  // turning to the drop spot
        SOLTAR_ANIMANDO = 3,  // playing the drop animation
    };

    // The path kinds of the drop spot: beside a vehicle's cabin, under water, on the ground.
    static constexpr int32_t CAMINO_CABINA = 5;
    static constexpr int32_t CAMINO_AGUA = 0;
    static constexpr int32_t CAMINO_SUELO = 4;
    static constexpr int32_t TIPO_VEHICULO = 23;
    static constexpr uint32_t CABINA_SOLTAR = 0x20;
    // The object's class bit that picks the boat's animation.
    static constexpr uint32_t CLASE_ZODIAK = 0x8;

    int32_t Configura(const NodoDatos* nodo) override;
    int32_t Engancha(Bicho* personaje, ComporUsuario* comportamiento) override;
    void Paso() override;
    // Orders 21 and 46.
    bool ProcesaOrden(const Orden* orden) override;
    void Comienza(const Orden* orden) override { ProcesaOrden(orden); }
    // Ended during the animation before the mark, the item is put down all the same.
    void Finaliza(int32_t motivo) override;
    bool IsActiva() override { return estado != SOLTAR_QUIETO; }
    int32_t GetIdAccion() override { return ID; }
    // The base block; when configured the state, the item, the drop spot and the dropped byte.
    int32_t Serializa(int32_t direccion, FlujoGrabaCarga* flujo) override;

    int32_t GetEstado() const { return estado; }
    Bicho* GetObjeto() const { return objeto; }
    const Vector3D& GetPuntoSoltar() const { return puntoSoltar; }
    PoligonoMapa* GetPoligonoSoltar() const { return poligonoSoltar; }
    bool IsSoltado() const { return soltado != 0; }

    // The drop animation for the character's posture and the item; -1 for none.
    int32_t GetAnimacionSoltar() const;
    // The path kind of the drop spot for that item.
    int32_t GetTipoCamino(const Bicho* item) const;

private:
    void SueltaObjeto(const Orden& orden);
    // The character rides nothing, the item exists and is not selected.
    bool IsSoltable() const;
    // Puts the item down at the spot when the way there is free.
    void PonEnSuelo();
    void Termina() { Finaliza(FIN_PROPIO); }
    void LimpiaCampos();

    int32_t estado = SOLTAR_QUIETO;
    Bicho* objeto = nullptr;
    Vector3D puntoSoltar{0.0f, 0.0f, 0.0f};
    PoligonoMapa* poligonoSoltar = nullptr;
    uint8_t soltado = 0;
};
