// The weather of one scenario, snow or rain. Two slowly changing values follow fixed curves, an
// intensity (0..1) and a wind (-1..1), which the scenario view's weather drawing reads. For rain
// it also plays the sound: an approaching storm whose thunder grows louder and moves across the
// stereo field, then a rain loop whose volume and pitch follow the intensity, with thunder claps
// at some points of the intensity curve. Everything plays through the physical sound manager in
// channel group 3, and only while the active viewer shows the scenario. A rain loop that cannot
// start is tried again at the next step.
#pragma once

#include <cstdint>

#include "EngineGrafico/Clima/GEClimaPantalla.h"
#include "EngineGrafico/Escena/GEEscenario3D.h"
#include "Juego/Escenarios/VistaEscenario.h"

class FlujoGrabaCarga;

// A cursor on a curve table: the next and previous points, the parameter between them and the
// value there.
struct CurvaLluvia {
    int32_t siguiente = 1;
    int32_t anterior = 0;
    float parametro = 0.0f;
    float valor = 0.0f;

    static void Inicializa(CurvaLluvia& c) { c = CurvaLluvia(); }
    // One step; true when the cursor reached a new point.
    bool Avanza(const float* tabla, int32_t largo, float paso);
};

class Lluvia : public ClimaEscenario, public GEClimaVista {
public:
    static constexpr int32_t TIPO_NINGUNO = 0, TIPO_NIEVE = 1, TIPO_LLUVIA = 2;
    static constexpr int32_t INICIO_LLUVIA = 5250;
    static constexpr int32_t GRUPO = 3;
    static constexpr int32_t PUNTOS_INTENSIDAD = 40;
    static constexpr int32_t PUNTOS_VIENTO = 80;
    static constexpr float PASO_INTENSIDAD = 1.0f / 600.0f;
    static constexpr float PASO_VIENTO = 1.0f / 300.0f;
    static constexpr int32_t NUM_TRUENOS_TORMENTA = 5;
    static constexpr int32_t PANTALLA_FICHEROS = 10;

    struct TruenoTormenta {
        int32_t tick;
        const char* codigo;
        float volumen, pan;
    };
    static const TruenoTormenta TORMENTA[NUM_TRUENOS_TORMENTA];
    static const int8_t TRUENOS[PUNTOS_INTENSIDAD];

    // ---- ClimaEscenario ----
    void Inicializa(int32_t escenario, bool enBriefing, int32_t tipo) override;
    void SetPrimerTick(int32_t tick) override { inicioLluvia = tick; }
    void Activa() override { activo = 1; }
    void Para() override;
    int32_t GrabaCargaEstado(int32_t direccion, FlujoGrabaCarga* flujo) override;
    GEClimaVista* GetClimaVista() override { return this; }

    // ---- GEClimaVista ----
    int32_t GetTipo() const override { return tipo; }
    void Actualiza() override;
    const GEDatosClima* GetDatos() const override { return tablaIntensidad != nullptr ? &datos : nullptr; }

    int32_t Inicializa(int32_t escenario, bool enBriefing);
    int32_t SetTipo(int32_t tipo);
    void Avanza();
    void ActualizaTormenta();
    // Steps both curves; true when the intensity reached a new point.
    bool AvanzaCurvas();
    void IniciaLluvia(float volumen);
    void SetVolumenFrecuencia(float volumen, float frecuencia);
    void ParaLluvia();
    void ReiniciaCurvas();
    int32_t GrabaCarga(int32_t direccion, FlujoGrabaCarga* flujo);
    void Libera() { inicializado = 0; }
    void NadaAntesDeGrabar() {}

    int32_t GetContador() const { return contador; }
    int32_t GetManejadorLluvia() const { return manejadorLluvia; }
    int32_t GetInicioLluvia() const { return inicioLluvia; }
    bool IsActivo() const { return activo != 0; }
    float GetIntensidad() const { return curvaIntensidad.valor; }
    float GetViento() const { return curvaViento.valor; }
    const CurvaLluvia& GetCurvaIntensidad() const { return curvaIntensidad; }

private:
    uint8_t inicializado = 0;
    int32_t contador = 0;
    int32_t tipo = TIPO_NINGUNO;
    int32_t escenario = -1;
    int32_t manejadorLluvia = -1;
    int32_t inicioLluvia = INICIO_LLUVIA;
    uint8_t activo = 0;
    uint8_t enBriefing = 0;
    CurvaLluvia curvaIntensidad;
    const float* tablaIntensidad = nullptr;
    CurvaLluvia curvaViento;
    const float* tablaViento = nullptr;
    uint8_t precargado = 0;
    GEDatosClima datos;
};

// The scenario list's factory of weather players (`ServiciosEscenarios::creaClima`).
ClimaEscenario* CreaLluvia(void* datos);
