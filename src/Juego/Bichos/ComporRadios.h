// What lets the squad talk into a mission: a radio with a scripted story (its recorded messages
// chosen by the story's phase and by who uses it), a simple radio that raises one mission event
// when used, and a telephone paired with another that rings it; after a while the one who answers
// that set is called over, and when the call ends he is released, or sent to a place after a good
// call. The characters' actions use them with event 46 (radios) and 236 (telephones).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "Juego/Bichos/ComporObjetos.h"
#include "Juego/Bichos/DatosDispositivos.h"
#include "base/GeneradorAleatorio.h"

class ComporRadio : public ComporConGrabacion {
public:
    static constexpr int32_t EVENTO_USO = 46;  // parameter: the user
    static constexpr int32_t EVENTO_MISION = 50;  // parameter: the four-character id
    static constexpr int32_t NUM_FASES = 5;
    static constexpr int32_t NUM_GRUPOS = 2;
    static constexpr int32_t NUM_LISTAS = NUM_FASES * NUM_GRUPOS;
    static constexpr uint32_t TAM_DIRECTORIO = 80;
    static constexpr uint32_t TAM_NOMBRE = 21;  // 20 characters and the terminator
    // The owner's use bit of a usable radio.
    static constexpr uint32_t USO_RADIO = 0x800000;
    // The ally identity of the scripted allies, who hear their own messages (group 1).
    static constexpr int32_t IDENTIDAD_ALIADO_SCRIPT = 11;
    // The user's state bit of a moribund character.
    static constexpr uint32_t PERSONAJE_MORIBUNDO = 0x1;
    using Nombre = std::array<char, TAM_NOMBRE>;

    ~ComporRadio() override;
    uint8_t Libera() override;
    // The four event ids and "CONFIG_SONIDOS": a name of 21 characters or more, a folder of more
    // than 80, or no node fails (1).
    int32_t Inicializa(const NodoDatos* nodo) override;
    // Publishes kind 57 (no data) and marks the owner usable.
    int32_t SetDueno(Bicho* nuevoDueno) override;
    // On the first tick, the owner hears the codes and the escape events.
    void Actualiza() override;
    void RecibeEvento(int32_t codigo, void* parametro) override;

    // The list of a phase (0 to 4) and speaker group (0, 1).
    std::vector<Nombre>& GetLista(int32_t fase, int32_t grupo) { return listas[fase * NUM_GRUPOS + grupo]; }

    uint32_t eventoTelk = 0;  // "EVENTO_TELK"
    uint32_t eventoAliado = 0;  // "EVENTO_ALIADO": read, takes part in nothing
    uint32_t eventoCodigos = 0;  // "EVENTO_CODIGOS"
    uint32_t eventoHuida = 0;  // "EVENTO_HUIDA"
    uint32_t sonido = 0;  // the last streamed message's handle
    char directorio[TAM_DIRECTORIO + 1] = {};  // "DIRECTORIO": the sound files' folder prefix
    int32_t fase = 0;
    uint8_t suscrita = 0;
    std::vector<Nombre> listas[NUM_LISTAS];
    GeneradorAleatorio generador;
    // The file last asked to play, empty before the first message; not saved.
    std::string ultimoFichero;

protected:
    void LimpiaCampos() override;
    int32_t SerializaCampos(int32_t direccion, FlujoGrabaCarga* flujo) override;
    int32_t GetCodigoTipo() const override;

private:
    void Reproduce(Bicho* usuario);
};

class ComporRadioSimple : public ComporConGrabacion {
public:
    static constexpr int32_t EVENTO_USO = 46;
    static constexpr uint32_t TAM_TOOLTIP = 32;

    ~ComporRadioSimple() override { DestruyeBase(); }
    // "EVENTO_QUE_LANZA" and "TOOLTIP"; without a node only the base part.
    int32_t Inicializa(const NodoDatos* nodo) override;
    // Publishes kind 58 (no data) and marks the owner usable as a radio.
    int32_t SetDueno(Bicho* nuevoDueno) override;
    // The owner's tooltip becomes the first four characters of `tooltip`, when it has one.
    void PostActualiza() override;
    void RecibeEvento(int32_t codigo, void* parametro) override;

    uint32_t eventoQueLanza = 0;
    char tooltip[TAM_TOOLTIP + 1] = {};

protected:
    void LimpiaCampos() override;
    int32_t SerializaCampos(int32_t direccion, FlujoGrabaCarga* flujo) override;
    int32_t GetCodigoTipo() const override;
};

// A telephone: idle, dialling (wrong or good call), ringing (wrong or good call), answered (wrong
// or good call). It publishes `DatosTelefono` as kind 97.
class ComporTelefono : public ComporConGrabacion {
public:
    enum Estado : int32_t {
        REPOSO = 0,
        LLAMANDO_ERRONEA = 1,
        LLAMANDO_BUENA = 2,
        SONANDO_ERRONEA = 3,
        SONANDO_BUENA = 4,
        HABLANDO_ERRONEA = 5,
        HABLANDO_BUENA = 6
    };
    static constexpr int32_t EVENTO_DESCOLGADO = 236;  // parameter: a `LlamadaTelefono`
    static constexpr int32_t EVENTO_COLGADO = 237;
    static constexpr int32_t EVENTO_ENTRANTE = 238;  // parameter: the good-call byte
    static constexpr int32_t EVENTO_VEN_A_COGER = 239;  // parameter: this telephone's bicho
    static constexpr int32_t EVENTO_FIN_LLAMADA = 240;
    static constexpr int32_t EVENTO_VE_A_PUNTO = 241;  // parameter: a `MensajeTelefono`
    // The owner's use bit of a telephone free to use.
    static constexpr uint32_t USO_TELEFONO = 0x80;
    static constexpr float VOLUMEN = 0.75f;

    ~ComporTelefono() override { DestruyeBase(); }
    // The keys of the pairing, the answering bicho, the views, the four times and the good-call
    // event; then the ring preloaded: 1 when the sound manager cannot take it.
    int32_t Inicializa(const NodoDatos* nodo) override;
    int32_t SetDueno(Bicho* nuevoDueno) override;
    // The paired telephone and the answering bicho found by name.
    void PostActualiza() override;
    // The call clock.
    void Actualiza() override;
    void RecibeEvento(int32_t codigo, void* parametro) override;

    int32_t estado = REPOSO;
    char hermano[32] = {};  // "TOKEN_HERMANO"
    char llamado[32] = {};  // "TOKEN_BICHO_AL_QUE_LLAMAN"
    Bicho* llamante = nullptr;
    Bicho* bichoLlamado = nullptr;
    PosMundo posDestino;  // "POS_A_LA_QUE_MANDAR"
    int32_t tiempoBuena = 100;  // "TIEMPO_ENGANCHADO_LLAMADA_BUENA"
    int32_t tiempoErronea = 50;  // "TIEMPO_ENGANCHADO_LLAMADA_ERRONEA"
    int32_t tiempoSonando = 100;  // "TIEMPO_SONANDO"
    int32_t tiempoHastaCoger = 50;  // "TIEMPO_HASTA_COGER_TELEFONO"
    int32_t cuenta = 0;
    uint32_t eventoLlamadaBuena = 0;  // "EVENTO_AL_HACER_LLAMADA_BUENA"
    int32_t sonidoTimbre = 0;  // the ringing sound's handle
    DatosTelefono datos;
    // The rest of the dramatic view ("POS_DRAMATICA"): scenario, turn, tilt and zoom.
    int32_t escenarioVista = -1;
    uint32_t giroVista = 0;
    uint32_t inclinacionVista = 0;
    float zoomVista = 0.0f;

protected:
    void LimpiaCampos() override;
    int32_t SerializaCampos(int32_t direccion, FlujoGrabaCarga* flujo) override;
    int32_t GetCodigoTipo() const override;
    void* GetDatosTipo() override { return &datos; }
    uint32_t GetTamanoDatosTipo() const override { return sizeof datos; }

private:
    void Descolgado(const LlamadaTelefono* llamada);
    void Entrante(bool buena);
    void Cuelga();
    void ParaTimbre();
    // The use bit of the owner, on or off.
    void Usable(bool usable);
};
