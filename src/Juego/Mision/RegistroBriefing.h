// The briefing record of a mission ("BRIEFING" of the mission file): the briefing file shown when
// the mission starts ("INICIAL"), the one shown when it starts with a preview ("PREVIEW"), and the
// briefings bound to mission events ("EVENTOS"), each shown once. When an event's briefing cannot
// open at once (a briefing screen is showing, or one was asked for this frame), it waits as the
// pending briefing and opens on a later frame; only one waits.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class AplicacionMision;
class FlujoGrabaCarga;
class NodoDatos;

struct EntradaBriefing {
    uint32_t codigo = 0;  // the event's four-character code; 0 when the entry is invalid
    std::optional<std::string> fichero;
    uint8_t mostrado = 0;
};

class RegistroBriefing {
public:
    // The longest briefing file name kept (a longer one is refused, not cut).
    static constexpr size_t MAX_FICHERO = 259;

    explicit RegistroBriefing(AplicacionMision* aplicacion = nullptr) : aplicacion(aplicacion) {}

    // Frees every text and entry when configured; read, texts and entries cleared; configured.
    void Reinicia();
    // Reads the node (none: no initial and no preview briefing); read afterwards.
    void Lee(const NodoDatos* nodo);
    // A mission event fired: the first entry with the code, unless it was shown, opens its
    // briefing now or leaves it pending, and counts as shown. An entry whose briefing can neither
    // open nor wait (one is already waiting) stays unshown, so a later firing shows it.
    void Evento(uint32_t codigo);
    // The same choice for a briefing file given directly: true when it opens or waits.
    bool MuestraFichero(const char* fichero);
    // Once per frame: the pending briefing opens when the screen is free and nothing was asked for
    // this frame; then the frame's request is forgotten.
    void Actualiza();
    void Libera() { Reinicia(); }

    // Saves (1) or loads (0) the record's block; 0, or 1 when the stream falls short or holds a
    // text or count that cannot be.
    int32_t GrabaCarga(int32_t direccion, FlujoGrabaCarga* flujo);

    void SetAplicacion(AplicacionMision* a) { aplicacion = a; }
    const char* GetInicial() const { return inicial ? inicial->c_str() : nullptr; }
    const char* GetPreview() const { return preview ? preview->c_str() : nullptr; }
    const char* GetPendiente() const { return pendiente ? pendiente->c_str() : nullptr; }
    const std::vector<EntradaBriefing>& GetEntradas() const { return entradas; }
    bool IsConfigurado() const { return configurado != 0; }
    bool IsLeido() const { return leido != 0; }
    bool IsPedido() const { return pedido != 0; }

private:
    bool PuedeAbrir();
    void Abre(const std::string& fichero);

    AplicacionMision* aplicacion = nullptr;
    uint8_t configurado = 0;
    uint8_t leido = 0;
    std::optional<std::string> inicial;
    std::optional<std::string> preview;
    std::vector<EntradaBriefing> entradas;
    std::optional<std::string> pendiente;
    uint8_t pedido = 0;
};

// A text of the mission file of at most `maximo` characters; none when absent or empty, and
// none (named on the diagnostic output) when longer.
std::optional<std::string> LeeTextoMision(const NodoDatos* nodo, const char* clave, size_t maximo);
