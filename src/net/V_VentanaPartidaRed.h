// The two lobbies where the players of a hosted or joined session meet until the host starts:
// the character choice (each player claims characters of the mission; the host sets the
// difficulty and starts a new game or loads the network quick save) and the versus lobby (each
// player picks a side; the host sets the selection and starts). Both run the session's messages
// every frame; clients only ask, the host decides and broadcasts, and every peer starts when the
// start message reaches it.
#pragma once

#include <cstdint>
#include <memory>

#include "net/MensajeRed.h"
#include "net/V_VentanaConexion.h"
#include "utils/FuenteGE.h"
#include "utils/LineaEdicion.h"

class V_Barra;
class V_BotonTexto;
class V_BotonMarca;

// The face image of each character's button, in the order of the owner table; a character whose
// image the library lacks gets a button without a face.
extern const char* const kCarasPersonajesRed[kNumPersonajesRed];

// What both lobbies share: the network step of each frame and the start on every peer.
class V_VentanaLobbyRed : public V_VentanaRed {
public:
    void Actualiza() override;
    bool ProcesaTecla(int32_t contexto, const EventoInput& evento) override;
    LineaEdicion& GetLineaChat() { return lineaChat; }

protected:
    bool IsAnfitrion() const;
    // The lobby's state, cheats aside, sent by the host when the players change.
    virtual void EnviaEstado() = 0;
    // Acts on one message; false for a kind the lobby does not handle.
    virtual bool AtiendeMensaje(const MensajeRed& mensaje) = 0;
    // The lobby is left: the session closed, the session list shown.
    void Sale();
    // The hub was lost.
    virtual void Perdida();
    // The chat line's text goes to all.
    virtual void EnviaChat() = 0;
    // The network mission becomes the session's mission; the ownership is the lobby's.
    void PreparaMision();

    LineaEdicion lineaChat;
    FuenteGE fuenteChat;
    // Set when the lobby ended while its messages were run: the rest stay queued.
    bool terminado = false;
};

class V_VentanaPartidaRed : public V_VentanaLobbyRed {
public:
    static constexpr const char* kLibreria = "DATA\\MENUS\\partidared.GRL";
    static constexpr const char* kFondo = "partidared";
    // The role buttons' first slot, their step, and how many fit a row.
    static constexpr int32_t X_ROLES = 49, Y_ROLES = 137, PASO_X_ROLES = 77, PASO_Y_ROLES = 95, ROLES_FILA = 8;
    static constexpr int32_t X_CHAT = 59, Y_CHAT = 403, Y_HISTORIAL = 340, X_JUGADORES = 80, Y_JUGADORES = 229;
    static constexpr uint32_t kMaxChat = 60, kAnchoChat = 560;
    static constexpr uint16_t kColorChat = 0xD677, kColorEtiquetas = 0xF81F;

    ~V_VentanaPartidaRed() override;
    int32_t Crea(PantallaFrontal* pantalla, BuscaRedVentanas busca, int32_t tipo, const char* titulo, const GERect& r);
    void Muestra() override;
    void Oculta() override;
    void SetRect(const GERect& r) override;
    void Pinta(GELienzo& lienzo) override;
    void Comando(V_Ventana* emisor, int32_t comando, int32_t parametro) override;
    void ProcesaRaton(int32_t contexto, const EventoInput& evento) override;

    V_Boton* GetBotonEmpezar() const { return empezar; }
    V_Boton* GetBotonCargaRapida() const { return cargaRapida; }
    V_Barra* GetBarra() const { return barra; }
    V_Boton* GetBotonRol(int32_t i) const { return i >= 0 && i < kNumPersonajesRed ? roles[i] : nullptr; }
    bool IsRolColocado(int32_t i) const;
    int32_t GetDueno(int32_t i) const { return i >= 0 && i < kNumPersonajesRed ? duenos[i] : -1; }
    bool IsCargaRapidaPermitida() const { return cargaRapidaPermitida; }

protected:
    void EnviaEstado() override;
    bool AtiendeMensaje(const MensajeRed& mensaje) override;
    void EnviaChat() override;
    void Perdida() override;

private:
    void Empieza(uint8_t modo);
    // The host's start checks: nobody without a character, no placed character without owner.
    void PulsaEmpezar(uint8_t modo);

    V_Boton* empezar = nullptr;  // children on the host only; owned here
    V_Boton* cargaRapida = nullptr;
    V_Barra* barra = nullptr;  // a child
    V_Boton* roles[kNumPersonajesRed] = {};  // children only while placed; owned here
    int32_t duenos[kNumPersonajesRed] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
    bool cargaRapidaPermitida = false;
    FuenteGE fuenteEtiquetas;
};

class V_VentanaPartidaVersus : public V_VentanaLobbyRed {
public:
    static constexpr const char* kLibreria = "DATA\\MENUS\\MULTIPLAYER.GRL";
    static constexpr const char* kFondo = "PARTIDA VERSUS";
    static constexpr int32_t X_CHAT = 10, Y_CHAT = 450, X_HISTORIAL = 100, Y_HISTORIAL = 380, Y_JUGADORES = 151;
    static constexpr uint32_t kMaxChat = 60, kAnchoChat = 300;

    ~V_VentanaPartidaVersus() override;
    int32_t Crea(PantallaFrontal* pantalla, BuscaRedVentanas busca, int32_t tipo, const char* titulo, const GERect& r);
    void Muestra() override;
    void Oculta() override {}
    void SetRect(const GERect& r) override;
    void Pinta(GELienzo& lienzo) override;
    void Comando(V_Ventana* emisor, int32_t comando, int32_t parametro) override;
    void ProcesaRaton(int32_t contexto, const EventoInput& evento) override;

    V_BotonTexto* GetBotonEmpezar() const { return empezar; }
    V_BotonMarca* GetBotonSeleccion() const { return botonSeleccion; }
    uint8_t GetSeleccion() const { return seleccion; }

protected:
    void EnviaEstado() override;
    bool AtiendeMensaje(const MensajeRed& mensaje) override;
    void EnviaChat() override;

private:
    void Empieza();

    V_BotonTexto* empezar = nullptr;  // children
    V_BotonTexto* lados[2] = {};
    V_BotonMarca* botonSeleccion = nullptr;
    uint8_t seleccion = 0;
    FuenteGE fuenteBotones, fuenteTitulo, fuenteTexto;
};
