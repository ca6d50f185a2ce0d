// Explosives (action 48): a player character takes a time bomb, a remote bomb, a mine or an
// anti-tank mine out of its backpack, walks to a free spot next to the ordered position and puts
// it down there (armed, or numbered for its button when it is a remote bomb); sets off its placed
// remote bombs by button number; and walks up to a revealed armed mine and defuses it by hand.
// A drop or a defuse cut short during its animation is completed.
#pragma once

#include <cstdint>

#include "Juego/Comun/PosMundo.h"
#include "Juego/Personajes/AccionUsuario.h"
#include "base/EnlaceLista.h"

class AUManejarExplosivos : public AccionUsuario {
public:
    static constexpr int32_t ID = 48;

    enum EstadoExplosivos : int32_t {
        EXPLOSIVOS_QUIETO = 0,
        EXPLOSIVOS_A_MINA = 1,  // walking to the mine
        EXPLOSIVOS_ENCARANDO_MINA = 2,
        EXPLOSIVOS_A_SITIO = 3,  // walking to the standing point
        EXPLOSIVOS_ENCARANDO_SITIO = 4,
        EXPLOSIVOS_SOLTANDO = 5,  // the drop animation
        EXPLOSIVOS_DESACTIVANDO = 6,
        EXPLOSIVOS_DESACTIVADA = 7,
        EXPLOSIVOS_FRENANDO = 8,  // braking after a stop
    };

    // Item kinds.
    static constexpr int32_t TIPO_BOMBA_TIEMPO = 6;
    static constexpr int32_t TIPO_BOMBA_REMOTA = 7;
    static constexpr int32_t TIPO_MINA = 39;
    static constexpr int32_t TIPO_MINA_CONTRACARRO = 40;
    static constexpr int32_t TIPO_ACTIVADOR_SENUELO = 93;

    // Events sent to the explosives.
    static constexpr int32_t EVENTO_ACTIVA = 124;  // arm, or set off a remote bomb
    static constexpr int32_t EVENTO_DESACTIVADA = 125;
    static constexpr int32_t EVENTO_DESACTIVANDO = 126;
    static constexpr int32_t EVENTO_YA_NO_DESACTIVANDO = 127;

    // Bits of a bomb's flags word (word 0 of its published record, not the bicho's own state
    // word); the word of its button number; the word of a mine stack's count.
    static constexpr int32_t PALABRA_BANDERAS = 0;
    static constexpr uint32_t BOMBA_EXPLOTADA = 0x1;
    static constexpr uint32_t BOMBA_COLOCADA = 0x8;
    static constexpr int32_t PALABRA_BOTON = 1;
    static constexpr int32_t PALABRA_PILA_MINAS = 2;

    ~AUManejarExplosivos() override;
    void Aborta() override;
    int32_t Configura(const NodoDatos* nodo) override;
    void Paso() override;
    bool ProcesaOrden(const Orden* orden) override;
    void Comienza(const Orden* orden) override { ProcesaOrden(orden); }
    void Finaliza(int32_t motivo) override;
    bool IsActiva() override { return estado != EXPLOSIVOS_QUIETO; }
    bool IsCancelable() override { return true; }
    int32_t GetIdAccion() override { return ID; }
    int32_t EntregaResultado(ParametrosPersonaje* parametros) override;
    int32_t Serializa(int32_t direccion, FlujoGrabaCarga* flujo) override;

    int32_t GetEstado() const { return estado; }
    Bicho* GetObjeto() const;
    const PosMundo& GetPosicionColocacion() const { return posicionColocacion; }
    // Whether remote bombs are numbered one lower: a decoy activator is carried and the status
    // record allows it.
    bool IsNumeracionDesplazada() const;

private:
    void Coloca(const Orden& orden, int32_t tipo);
    void Detona(int32_t boton);
    void Desactiva(const Orden& orden);
    void SoltarObjeto();
    int32_t AnimacionSoltar() const;
    void TrasCaminoAMina();
    void Reinicia(bool paraAnimacion);
    void CompletaCortado();
    void Termina() { Finaliza(FIN_PROPIO); }
    void LimpiaCampos();

    int32_t estado = EXPLOSIVOS_QUIETO;
    Enlace<Bicho> objeto;
    uint8_t colocado = 0;
    uint8_t avisado = 0;
    PosMundo posicionColocacion;
};
