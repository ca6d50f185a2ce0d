// Deferred application commands. A request of the application object stores one command; the
// application runs it at the start of its next update and then deletes it. Commands keep their own
// copies of the texts they were given (a null text stays null).
#pragma once

#include <cstdint>
#include <optional>
#include <string>

class GestorAplicacion;

class ComandoAplicacion {
public:
    virtual ~ComandoAplicacion() = default;
    virtual void Ejecuta() {}
};

// A text that may be absent, copied when the command is made.
class TextoComando {
public:
    TextoComando() = default;
    explicit TextoComando(const char* texto)
    {
        if (texto) texto_ = texto;
    }
    const char* Get() const { return texto_ ? texto_->c_str() : nullptr; }

private:
    std::optional<std::string> texto_;
};

// Every concrete command acts on the application object it was made for.
class ComandoDeAplicacion : public ComandoAplicacion {
protected:
    explicit ComandoDeAplicacion(GestorAplicacion& aplicacion) : app_(aplicacion) {}
    GestorAplicacion& app_;
};

class ComandoCambioPantalla : public ComandoDeAplicacion {
public:
    ComandoCambioPantalla(GestorAplicacion& app, int32_t tipo) : ComandoDeAplicacion(app), tipo_(tipo) {}
    void Ejecuta() override;
    int32_t GetTipo() const { return tipo_; }

private:
    int32_t tipo_;
};

class ComandoIniciaMision : public ComandoDeAplicacion {
public:
    ComandoIniciaMision(GestorAplicacion& app, const char* carpeta, const char* fichero, uint8_t soloBriefing)
        : ComandoDeAplicacion(app), carpeta_(carpeta), fichero_(fichero), soloBriefing_(soloBriefing)
    {}
    void Ejecuta() override;

private:
    TextoComando carpeta_, fichero_;
    uint8_t soloBriefing_;
};

class ComandoIniciaMisionRed : public ComandoDeAplicacion {
public:
    ComandoIniciaMisionRed(GestorAplicacion& app, const char* carpeta, const char* fichero)
        : ComandoDeAplicacion(app), carpeta_(carpeta), fichero_(fichero)
    {}
    void Ejecuta() override;

private:
    TextoComando carpeta_, fichero_;
};

class ComandoGrabaRolling : public ComandoDeAplicacion {
public:
    ComandoGrabaRolling(GestorAplicacion& app, const char* carpeta, const char* fichero, const char* ruta,
                        uint8_t modoTerminal, uint8_t traza)
        : ComandoDeAplicacion(app), carpeta_(carpeta), fichero_(fichero), ruta_(ruta), modoTerminal_(modoTerminal),
          traza_(traza)
    {}
    void Ejecuta() override;

private:
    TextoComando carpeta_, fichero_, ruta_;
    uint8_t modoTerminal_, traza_;
};

class ComandoReproduceRolling : public ComandoDeAplicacion {
public:
    ComandoReproduceRolling(GestorAplicacion& app, const char* fichero, const char* carpetaCapturas,
                            uint8_t modoTerminal, uint8_t cursorVisible, uint8_t traza, uint8_t lecturaDirecta,
                            uint8_t reproduccion)
        : ComandoDeAplicacion(app), fichero_(fichero), capturas_(carpetaCapturas), modoTerminal_(modoTerminal),
          cursorVisible_(cursorVisible), traza_(traza), lecturaDirecta_(lecturaDirecta), reproduccion_(reproduccion)
    {}
    void Ejecuta() override;

private:
    TextoComando fichero_, capturas_;
    uint8_t modoTerminal_, cursorVisible_, traza_, lecturaDirecta_, reproduccion_;
};

class ComandoPantallaBriefing : public ComandoDeAplicacion {
public:
    ComandoPantallaBriefing(GestorAplicacion& app, const char* fichero, int32_t tipoSiguiente)
        : ComandoDeAplicacion(app), fichero_(fichero), tipoSiguiente_(tipoSiguiente)
    {}
    void Ejecuta() override;

private:
    TextoComando fichero_;
    int32_t tipoSiguiente_;
};

class ComandoFinMision : public ComandoDeAplicacion {
public:
    ComandoFinMision(GestorAplicacion& app, int32_t resultado, const char* texto)
        : ComandoDeAplicacion(app), resultado_(resultado), texto_(texto)
    {}
    void Ejecuta() override;

private:
    int32_t resultado_;
    TextoComando texto_;
};

class ComandoFinMisionPuntuacion : public ComandoDeAplicacion {
public:
    ComandoFinMisionPuntuacion(GestorAplicacion& app, int32_t resultado, const char* texto, const int32_t valores[9]);
    void Ejecuta() override;

private:
    int32_t resultado_;
    TextoComando texto_;
    int32_t valores_[9] = {};
};

class ComandoCargaPartida : public ComandoDeAplicacion {
public:
    ComandoCargaPartida(GestorAplicacion& app, const char* fichero) : ComandoDeAplicacion(app), fichero_(fichero) {}
    void Ejecuta() override;

private:
    TextoComando fichero_;
};

class ComandoCargaPartidaRed : public ComandoDeAplicacion {
public:
    explicit ComandoCargaPartidaRed(GestorAplicacion& app) : ComandoDeAplicacion(app) {}
    void Ejecuta() override;
};

class ComandoGrabaPartida : public ComandoDeAplicacion {
public:
    ComandoGrabaPartida(GestorAplicacion& app, const char* fichero) : ComandoDeAplicacion(app), fichero_(fichero) {}
    void Ejecuta() override;

private:
    TextoComando fichero_;
};

class ComandoGrabaPartidaRed : public ComandoDeAplicacion {
public:
    explicit ComandoGrabaPartidaRed(GestorAplicacion& app) : ComandoDeAplicacion(app) {}
    void Ejecuta() override;
};

class ComandoPausa : public ComandoDeAplicacion {
public:
    explicit ComandoPausa(GestorAplicacion& app) : ComandoDeAplicacion(app) {}
    void Ejecuta() override;
};

class ComandoInterludio : public ComandoDeAplicacion {
public:
    ComandoInterludio(GestorAplicacion& app, const char* fichero, int32_t par0, int32_t par1)
        : ComandoDeAplicacion(app), fichero_(fichero), par0_(par0), par1_(par1)
    {}
    void Ejecuta() override;

private:
    TextoComando fichero_;
    int32_t par0_, par1_;
};

class ComandoPruebaRendimiento : public ComandoDeAplicacion {
public:
    explicit ComandoPruebaRendimiento(GestorAplicacion& app) : ComandoDeAplicacion(app) {}
    void Ejecuta() override;
};
