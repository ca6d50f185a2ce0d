// Stunning (action 56): the character walks up to an enemy, faces it and knocks it out with a
// blow, a push ("EMPUJA") or a bottle broken over its head ("USANDO_BOTELLAS": a plain bottle, or
// a drugged one when that is all it carries). The blow lands at the animation's first time mark
// (or when it ends, for one without marks); an interrupted or retargeted blow still lands.
#pragma once

#include <cstdint>

#include "Juego/Personajes/AccionCuerpoACuerpo.h"

class AUAtontar : public AccionCuerpoACuerpo {
public:
    static constexpr int32_t ID = 56;

    enum EstadoAtontar : int32_t {
        ATONTAR_INACTIVA = 0,
        ATONTAR_ACERCANDOSE = 1,
        ATONTAR_ENCARANDO = 2,
        ATONTAR_GOLPEANDO = 3,
        ATONTAR_FRENANDO = 4,
    };

    static constexpr int32_t EVENTO_ATONTADO = 146;
    static constexpr int32_t MANEJO_ATONTAR = 2;
    static constexpr int32_t CAPACIDAD_ATONTAR = 352;
    static constexpr int32_t CAPACIDAD_BOTELLAS = 368;
    static constexpr int32_t CAPACIDAD_ORDEN_EN_CURSO = 317;

    ~AUAtontar() override;
    void Aborta() override;
    // "EMPUJA" and "USANDO_BOTELLAS".
    int32_t Configura(const NodoDatos* nodo) override;
    void Paso() override;
    bool ProcesaOrden(const Orden* orden) override;
    // A blow under way lands now.
    void Finaliza(int32_t motivo) override;
    bool IsCancelable() override { return estado != ATONTAR_GOLPEANDO; }
    int32_t GetIdAccion() override { return ID; }
    int32_t EntregaResultado(ParametrosPersonaje* parametros) override;
    int32_t Serializa(int32_t direccion, FlujoGrabaCarga* flujo) override;

    bool IsEfectoAplicado() const { return efectoAplicado != 0; }
    int32_t GetTipoObjeto() const { return tipoObjeto; }
    // The animation for the character's posture and the victim's.
    int32_t Animacion() const;

private:
    void LimpiaCampos();
    void Empieza(const Orden& orden);
    // Whether the item the blow needs is carried (a drugged bottle stands in for a plain one).
    bool CompruebaObjeto();
    void AplicaGolpe();
    void PasoGolpe();

    uint8_t efectoAplicado = 0;
    uint8_t empuja = 0;
    uint8_t ordenIniciada = 0;
    uint8_t usaBotellas = 0;
    int32_t tipoObjeto = 0;
};
