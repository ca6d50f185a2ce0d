// The animator of a human character: the movement requests of five priority levels (hit
// reaction, free animation, turn, move, stand) become animations chosen by tables, cross-faded by
// the transition lists, and advanced so that feet follow the ground speed and turns follow the
// turned angle.
#pragma once

#include "Juego/Animadores/Animador.h"
#include "Juego/Animadores/TransicionesAnimador.h"

class AnimadorHumano : public Animador {
public:
    // The size of the block saved after the base record.
    static constexpr uint32_t kTamBloque = 72;

    AnimadorHumano() { Reinicia(); }

    int32_t Configura(const void* identidad, const NodoDatos* nodo, int32_t escenario, bool conSombra) override;
    void Libera() override;

    void PideHerido(int32_t animacion) override;
    // Both answer what the withdrawal leaves: the state code, and 1.
    int32_t QuitaHerido() override;
    void PideAnimacion(int32_t animacion, float frameInicial, float velocidad) override;
    void SetVelocidadAnimacion(float velocidad) override;
    bool GetVelocidadAnimacion(float& velocidad) const override
    {
        velocidad = velocidadLibre;
        return true;
    }
    int32_t QuitaAnimacion() override;
    void PideGiro(int32_t tipo, uint32_t angulo) override;
    void PideAvance(int32_t tipo) override;
    void PideQuieto(int32_t tipo) override;
    void SetAnimacionQuieto(int32_t animacion) override { animQuietoPropia = animacion; }
    int32_t GetTipoAvance() override { return tipoAvancePedido; }
    void ActualizaEstado() override;
    void Coloca(uint32_t anguloNuevo, float x, float y, float z, PoligonoMapa* poligonoNuevo,
                int32_t escenarioNuevo) override;
    int32_t GetClaseHerido() override;
    bool IsClaseHeridoSoportada(int32_t clase) override;
    int32_t Serializa(int32_t guardando, FlujoGrabaCarga* flujo) override;

    // The display name of the state ("HERIDO", "LIBRE  (Indef)", ... "DESCONOCIDO").
    const char* GetNombreEstado() const;
    int32_t GetEstado() const { return estado; }
    bool IsIndefinido() const { return indefinido != 0; }
    float GetVelocidadLibre() const { return velocidadLibre; }
    int32_t GetAnimHeridoPedida() const { return animHeridoPedida; }
    int32_t GetAnimLibrePedida() const { return animLibrePedida; }
    int32_t GetTipoGiroPedido() const { return tipoGiroPedido; }
    uint32_t GetAnguloGiroPedido() const { return anguloGiroPedido; }
    uint32_t GetAnguloNominalGiro() const { return anguloNominalGiro; }
    int32_t GetTipoQuietoPedido() const { return tipoQuietoPedido; }
    int32_t GetTipoAvanceActual() const { return tipoAvanceActual; }
    int32_t GetTipoQuietoActual() const { return tipoQuietoActual; }
    int32_t GetTipoGiroActual() const { return tipoGiroActual; }
    int32_t GetAnimLibreActual() const { return animLibreActual; }
    int32_t GetClaseHeridoAplicada() const { return claseHeridoAplicada; }

    // The frames an AVANCE type advances for a tick that moved (dx, dy, dz) and turned
    // `grados` degrees, over an animation of `numFrames` frames whose own step per cycle is
    // `pasoAnim` (-1 for none), at model scale `escala`.
    static float FramesAvance(int32_t tipo, float dx, float dy, float dz, float grados, float numFrames, float pasoAnim,
                              float escala);
    // The magnitude in degrees of a change of binary facing angle.
    static float GradosGirados(uint32_t antes, uint32_t despues);

protected:
    // Plays an animation with the transition found (or none): the one way this animator starts
    // animations.
    virtual int32_t Lanza(int32_t animacion, const ResultadoTransicion& t, float frameInicial);
    // Starts the blood effect of a hit that leaves the movement animation playing.
    virtual void EmpiezaSangre();

private:
    void Reinicia();
    void EvaluaHerido(int32_t animacion);
    void PonHerido(int32_t animacion, bool dada, bool mezclar, int32_t frames);
    void AplicaLibre();
    void AplicaGiro(int32_t tipo);
    void AplicaAvance(int32_t tipo);
    void AplicaQuieto(int32_t tipo);
    void AplicaMejor();
    ResultadoTransicion Busca(int32_t destino, int32_t clave) const;
    void Avanza(float frames);
    void RetiraHerido();
    bool TieneFlagActual(uint32_t flag) const;

    int32_t estado;
    float velocidadLibre;
    uint8_t indefinido;
    uint8_t relleno[3];
    int32_t claseHerido;
    int32_t animHeridoPedida;
    int32_t animLibrePedida;
    float frameLibrePedido;
    int32_t tipoGiroPedido;
    uint32_t anguloGiroPedido;
    int32_t tipoAvancePedido;
    int32_t tipoQuietoPedido;
    uint32_t anguloNominalGiro;
    int32_t animQuietoPropia;
    int32_t claseHeridoAplicada;
    int32_t animLibreActual;
    int32_t tipoGiroActual;
    int32_t tipoAvanceActual;
    int32_t tipoQuietoActual;
};
