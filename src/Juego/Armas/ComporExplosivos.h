// The explosive items: the anti-personnel and anti-tank mines, the mine detector, the timed bomb,
// the event-driven bomb and the explosive barrel. Each publishes its record as its owner's kind
// data (the mines and the timed bomb with the state word first and the end radius as the fourth
// word, where the detonation test reads it), is set off by the events the characters, the traps,
// the contact pass and the blasts send it, and explodes through the world's blast table.
//
// A mine laid in the map is hidden, armed and not offered for pick-up; one a player character
// plants counts as revealed, and the enemy sets it off. A timed bomb counts down its delay under a
// countdown icon; a bomb without delay goes off on the tick after arming.
#pragma once

#include <cstdint>

#include "Juego/Bichos/ComporObjetosInventario.h"

constexpr int32_t TIPO_COMPOR_BOMBA = 6;
constexpr int32_t TIPO_COMPOR_BOMBA_SIN_RETARDO = 7;
constexpr int32_t TIPO_COMPOR_DETECTOR = 38;
constexpr int32_t TIPO_COMPOR_MINA = 39;
constexpr int32_t TIPO_COMPOR_MINA_CONTRA_CARRO = 40;
constexpr int32_t TIPO_COMPOR_BARRIL = 66;
constexpr int32_t TIPO_COMPOR_BOMBA_RETARDO = 117;

// The events the explosives take (parameter with each).
struct EventosExplosivo {
    static constexpr int32_t IMPACTO = 5;  // an ImpactoBicho
    static constexpr int32_t CONTACTO = 38;  // the bicho touching it
    static constexpr int32_t SOLTADO = 42;  // dropped or planted
    static constexpr int32_t COGIDO = 43;  // taken
    static constexpr int32_t USADO = 46;  // a character used it
    static constexpr int32_t EVENTO_MISION = 50;  // a mission event it listens for fired
    static constexpr int32_t ARMA = 124;
    static constexpr int32_t DESARMA = 125;
    static constexpr int32_t MANIPULA = 126;  // the character handling it
    static constexpr int32_t NO_MANIPULA = 127;
    static constexpr int32_t DETECTADO = 128;
    static constexpr int32_t ATADO = 189;  // tied to a trip-wire trap: the trap
    static constexpr int32_t DESATADO = 190;
    static constexpr int32_t SUELTA_TRAMPA = 191;  // the trap was released
    static constexpr int32_t TRAMPA_DISPARADA = 192;  // sent to the trap: its explosive went
    static constexpr int32_t TRAMPA_SUELTA = 188;  // sent to an earlier trap when tied to another
    static constexpr int32_t PORTADOR_ARMA = 206;  // sent to an enemy carrier: the bomb in his hands is armed
    static constexpr int32_t MOSTRADO = 245;  // shown or hidden while a detector sweeps
    static constexpr int32_t OCULTADO = 246;
    static constexpr int32_t LLEVADO = 197;  // the barrel is picked up by the parameter
    static constexpr int32_t DEJADO = 198;
};

// The mines' record, in the order the rest of the game reads it through the kind data.
struct RegistroMina {
    static constexpr uint32_t EXPLOTADA = 0x1;
    static constexpr uint32_t ARMADA = 0x4;
    static constexpr uint32_t REVELADA = 0x10;
    static constexpr int32_t TAM_TROZOS = 70;
    uint32_t estado = 0;
    int32_t reservado = 0;
    int32_t unidades = 1;  // "NUMUNIDADES"
    float radioFin = 0.0f;  // "RADIOFIN"
    Bicho* trampa = nullptr;  // the trip-wire trap it is tied to
    int32_t reservado2 = 0;
    Bicho* manipulador = nullptr;  // the character handling it: never sets it off
    uint8_t disparada = 0;
    uint8_t enMapa = 0;  // lies where the map data put it
    uint8_t remota = 0;  // a released trap set it off
    uint8_t finLanzado = 0;  // "FDMT" raised
    float radioIni = 0.0f;  // "RADIOINI"
    float altura = 0.0f;  // "ALTURA"
    float velExpansion = 0.0f;  // "VELEXPANSION"
    char trozos[TAM_TROZOS] = {};  // "TROZOS"
    int32_t duracion = 0;  // "DURACION"
    int32_t brazos = 0;  // "NUM_BRAZOS"
    int32_t numTrozos = 0;  // "NUM_TROZOS"
};

class ComporMina : public ComporObjeto {
public:
    ComporMina() = default;
    ~ComporMina() override { DestruyeBase(); }
    // The seven shape keys in order (1 at the first missing one, the rest left 0), "TROZOS" and
    // "NUMUNIDADES".
    int32_t Inicializa(const NodoDatos* nodo) override;
    // Publishes the record whatever the base says, hides the owner and arms the mine.
    int32_t SetDueno(Bicho* nuevoDueno) override;
    void QuitaDueno() override;
    // World entry: a mine lying in the world is laid in the map; a carried one is disarmed.
    void PostActualiza() override;
    void AlRetirar() override;
    void Actualiza() override;
    void RecibeEvento(int32_t codigo, void* parametro) override;
    bool GetTextoEstado(char* buffer, int32_t longitud) override;
    // After a load, an armed mine stands as a static solid again.
    void PublicaTipo() override;

    bool IsArmada() const { return (registro.estado & RegistroMina::ARMADA) != 0; }
    RegistroMina registro;

protected:
    virtual bool IsContraCarro() const { return false; }
    void LimpiaCampos() override { registro = RegistroMina{}; }
    int32_t SerializaCampos(int32_t direccion, FlujoGrabaCarga* flujo) override;
    int32_t GetCodigoTipo() const override
    {
        return IsContraCarro() ? TIPO_COMPOR_MINA_CONTRA_CARRO : TIPO_COMPOR_MINA;
    }
    void* GetDatosTipo() override { return &registro; }
    uint32_t GetTamanoDatosTipo() const override { return sizeof registro; }
    uint32_t GetBitRecogida() const override { return 0; }

private:
    void Arma();
    void Desarma();
    void Explota();
    void Dispara();
    void LanzaFin();
    // Whether the bicho touching the mine sets it off.
    bool IsDisparadaPor(const Bicho* toca) const;
    void AnadeSeleccionable();
    void ColocaZona();
};

class ComporMinaContraCarro : public ComporMina {
protected:
    bool IsContraCarro() const override { return true; }
};

// The detector: the squared detection radius, from the global "RADIO_DETECTOR_MINAS".
class ComporDetector : public ComporObjeto {
public:
    static constexpr float RADIO_CUAD_INICIAL = 10000.0f;
    int32_t Inicializa(const NodoDatos* nodo) override;
    uint8_t Libera() override;
    float radioCuad = RADIO_CUAD_INICIAL;

protected:
    void LimpiaCampos() override { radioCuad = RADIO_CUAD_INICIAL; }
    int32_t SerializaCampos(int32_t direccion, FlujoGrabaCarga* flujo) override;
    int32_t GetCodigoTipo() const override { return TIPO_COMPOR_DETECTOR; }
    void* GetDatosTipo() override { return &radioCuad; }
    uint32_t GetTamanoDatosTipo() const override { return sizeof radioCuad; }
    uint32_t GetBitRecogida() const override { return 0x8000; }
};

// The timed bomb's record.
struct RegistroBomba {
    static constexpr uint32_t EXPLOTADA = 0x1;
    static constexpr uint32_t SIN_RETARDO = 0x2;
    static constexpr uint32_t ARMADA = 0x4;
    static constexpr int32_t TAM_TROZOS = 70;
    static constexpr int32_t ICONO_MAXIMO = 20;
    uint32_t estado = 0;
    int32_t reservado = 0;
    int32_t unidades = 1;
    float radioFin = 0.0f;  // "RADIOFIN"
    Bicho* trampa = nullptr;  // the trip-wire trap it is tied to
    int32_t reservado2 = 0;
    float radioIni = 0.0f;  // "RADIOINI"
    float altura = 0.0f;  // "ALTURA"
    float velExpansion = 0.0f;  // "VELEXPANSION"
    int32_t duracion = 0;  // "DURACION"
    int32_t efecto = 0;  // "TIPO_EFECTO": 1 "NORMAL", 2 "TOCHA"
    int32_t brazos = 0;  // "NUM_BRAZOS"
    int32_t numTrozos = 0;  // "NUM_TROZOS"
    uint32_t cuenta = 0;  // ticks left while armed
    int32_t retardo = 0;  // "RETARDO"
    char trozos[TAM_TROZOS] = {};  // "TROZOS"
    int32_t sonido = 0;  // the ticking loop's handle in the world's sounds: not saved
    uint8_t golpeada = 0;
    float periodoIcono = 1.0f;  // ticks per icon step, at least 1
};

class ComporBomba : public ComporObjeto {
public:
    ~ComporBomba() override { DestruyeBase(); }
    int32_t Inicializa(const NodoDatos* nodo) override;
    uint8_t Libera() override;
    int32_t SetDueno(Bicho* nuevoDueno) override;
    void QuitaDueno() override;
    void Actualiza() override;
    void RecibeEvento(int32_t codigo, void* parametro) override;
    // The icon shown with that many ticks left: 1 to 20.
    int32_t GetIcono(uint32_t cuenta) const;
    // After a load, an armed bomb stands as a static solid again.
    void PublicaTipo() override;
    bool IsArmada() const { return (registro.estado & RegistroBomba::ARMADA) != 0; }
    RegistroBomba registro;

protected:
    void LimpiaCampos() override { registro = RegistroBomba{}; }
    int32_t SerializaCampos(int32_t direccion, FlujoGrabaCarga* flujo) override;
    int32_t GetCodigoTipo() const override;
    void* GetDatosTipo() override { return &registro; }
    uint32_t GetTamanoDatosTipo() const override { return sizeof registro; }
    uint32_t GetBitRecogida() const override { return 0x4; }

private:
    void Arma(bool avisaTrampa);
    void Desarma();
    void Explota();
    void ArrancaTicTac();
    int32_t BuscaTicTacGuardado() const;
    void AvisaTrampa();
};

// The event-driven bomb's record.
struct RegistroBombaRetardo {
    static constexpr int32_t TAM_TROZOS = 70;
    uint8_t activada = 0;
    uint8_t explotada = 0;
    int32_t brazos = 5;  // "NUM_BRAZOS"
    int32_t numTrozos = 3;  // "NUM_TROZOS"
    char trozos[TAM_TROZOS] = {};  // "TROZOS"
    uint32_t eventoLanza = 0;  // "EVENTO_QUE_LANZA"
    uint32_t eventoExplota = 0;  // "EVENTO_QUE_ME_HACE_EXPLOTAR"
};

class ComporBombaRetardo : public ComporObjeto {
public:
    static constexpr uint32_t MASCARA_B = 0x80000000u;
    ~ComporBombaRetardo() override { DestruyeBase(); }
    int32_t Inicializa(const NodoDatos* nodo) override;
    int32_t SetDueno(Bicho* nuevoDueno) override;
    // Listens for its detonating event.
    void PostActualiza() override;
    void Actualiza() override;
    void RecibeEvento(int32_t codigo, void* parametro) override;
    RegistroBombaRetardo registro;

protected:
    void LimpiaCampos() override;
    int32_t SerializaCampos(int32_t direccion, FlujoGrabaCarga* flujo) override;
    int32_t GetCodigoTipo() const override { return TIPO_COMPOR_BOMBA_RETARDO; }
    void* GetDatosTipo() override { return &registro; }
    uint32_t GetTamanoDatosTipo() const override { return sizeof registro; }
    uint32_t GetBitRecogida() const override { return 0; }

private:
    void Explota();
};

class ComporBarril : public ComporObjeto {
public:
    ~ComporBarril() override { DestruyeBase(); }
    int32_t SetDueno(Bicho* nuevoDueno) override;
    void RecibeEvento(int32_t codigo, void* parametro) override;
    bool IsExplotado() const { return explotado != 0; }
    Bicho* portador = nullptr;

protected:
    void LimpiaCampos() override { portador = nullptr; }
    int32_t SerializaCampos(int32_t direccion, FlujoGrabaCarga* flujo) override;
    int32_t GetCodigoTipo() const override { return TIPO_COMPOR_BARRIL; }
    uint32_t GetBitRecogida() const override { return 0x10000; }

private:
    void Explota();
    uint8_t explotado = 0;  // not saved: an exploded barrel has left every list
};

// The common end of every explosive: the owner leaves its world lists, the sound "EXB1" at its
// place named by it, the noise "EXPL", and it is made invisible.
void TerminaExplosivo(Bicho* dueno);
// Whether the impact of an impact event sets off that explosive.
bool ImpactoDetonaExplosivo(const Bicho* explosivo, const void* parametro);
// The four-character identifier under the key (read as text into a buffer of that size); 0 when
// absent or empty.
uint32_t LeeIdentificador(const NodoDatos* nodo, const char* clave, int32_t tamano);
