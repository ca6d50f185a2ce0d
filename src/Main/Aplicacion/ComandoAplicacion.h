// Deferred application commands. A request of the application object stores one command; the
// application runs it at the start of its next update and then deletes it. Commands keep their own
// copies of the texts they were given (a null text stays null).
#pragma once

#include <cstdint>
#include <memory>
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
    explicit TextoComando(const char* dado)
    {
        if (dado) texto = dado;
    }
    const char* Get() const { return texto ? texto->c_str() : nullptr; }

private:
    std::optional<std::string> texto;
};

// Every concrete command acts on the application object it was made for.
class ComandoDeAplicacion : public ComandoAplicacion {
protected:
    explicit ComandoDeAplicacion(GestorAplicacion& aplicacion) : app(aplicacion) {}
    GestorAplicacion& app;
};

class ComandoCambioPantalla : public ComandoDeAplicacion {
public:
    ComandoCambioPantalla(GestorAplicacion& app, int32_t tipo) : ComandoDeAplicacion(app), tipo(tipo) {}
    void Ejecuta() override;
    int32_t GetTipo() const { return tipo; }

private:
    int32_t tipo;
};

class ComandoIniciaMision : public ComandoDeAplicacion {
public:
    ComandoIniciaMision(GestorAplicacion& app, const char* carpeta, const char* fichero, uint8_t soloBriefing)
        : ComandoDeAplicacion(app), carpeta(carpeta), fichero(fichero), soloBriefing(soloBriefing)
    {}
    void Ejecuta() override;

private:
    TextoComando carpeta, fichero;
    uint8_t soloBriefing;
};

class ComandoIniciaMisionRed : public ComandoDeAplicacion {
public:
    ComandoIniciaMisionRed(GestorAplicacion& app, const char* carpeta, const char* fichero)
        : ComandoDeAplicacion(app), carpeta(carpeta), fichero(fichero)
    {}
    void Ejecuta() override;

private:
    TextoComando carpeta, fichero;
};

class ComandoGrabaRolling : public ComandoDeAplicacion {
public:
    ComandoGrabaRolling(GestorAplicacion& app, const char* carpeta, const char* fichero, const char* ruta,
                        uint8_t modoTerminal, uint8_t traza)
        : ComandoDeAplicacion(app), carpeta(carpeta), fichero(fichero), ruta(ruta), modoTerminal(modoTerminal),
          traza(traza)
    {}
    void Ejecuta() override;

private:
    TextoComando carpeta, fichero, ruta;
    uint8_t modoTerminal, traza;
};

class ComandoReproduceRolling : public ComandoDeAplicacion {
public:
    ComandoReproduceRolling(GestorAplicacion& app, const char* fichero, const char* carpetaCapturas,
                            uint8_t modoTerminal, uint8_t cursorVisible, uint8_t traza, uint8_t lecturaDirecta,
                            uint8_t reproduccion)
        : ComandoDeAplicacion(app), fichero(fichero), capturas(carpetaCapturas), modoTerminal(modoTerminal),
          cursorVisible(cursorVisible), traza(traza), lecturaDirecta(lecturaDirecta), reproduccion(reproduccion)
    {}
    void Ejecuta() override;

private:
    TextoComando fichero, capturas;
    uint8_t modoTerminal, cursorVisible, traza, lecturaDirecta, reproduccion;
};

// A mission start (`inicio`) with a recording's input played into the mission it starts.
class ComandoReproduceEnMision : public ComandoDeAplicacion {
public:
    ComandoReproduceEnMision(GestorAplicacion& app, std::unique_ptr<ComandoAplicacion> inicio, const char* fichero,
                             const char* carpetaCapturas, uint8_t modoTerminal, uint8_t cursorVisible, uint8_t traza)
        : ComandoDeAplicacion(app), inicio(std::move(inicio)), fichero(fichero), capturas(carpetaCapturas),
          modoTerminal(modoTerminal), cursorVisible(cursorVisible), traza(traza)
    {}
    void Ejecuta() override;

private:
    std::unique_ptr<ComandoAplicacion> inicio;
    TextoComando fichero, capturas;
    uint8_t modoTerminal, cursorVisible, traza;
};

class ComandoPantallaBriefing : public ComandoDeAplicacion {
public:
    ComandoPantallaBriefing(GestorAplicacion& app, const char* fichero, int32_t tipoSiguiente)
        : ComandoDeAplicacion(app), fichero(fichero), tipoSiguiente(tipoSiguiente)
    {}
    void Ejecuta() override;

private:
    TextoComando fichero;
    int32_t tipoSiguiente;
};

class ComandoFinMision : public ComandoDeAplicacion {
public:
    ComandoFinMision(GestorAplicacion& app, int32_t resultado, const char* texto)
        : ComandoDeAplicacion(app), resultado(resultado), texto(texto)
    {}
    void Ejecuta() override;

private:
    int32_t resultado;
    TextoComando texto;
};

class ComandoFinMisionPuntuacion : public ComandoDeAplicacion {
public:
    ComandoFinMisionPuntuacion(GestorAplicacion& app, int32_t resultado, const char* texto, const int32_t valores[9]);
    void Ejecuta() override;

private:
    int32_t resultado;
    TextoComando texto;
    int32_t valores[9] = {};
};

class ComandoCargaPartida : public ComandoDeAplicacion {
public:
    ComandoCargaPartida(GestorAplicacion& app, const char* fichero) : ComandoDeAplicacion(app), fichero(fichero) {}
    void Ejecuta() override;

private:
    TextoComando fichero;
};

class ComandoCargaPartidaRed : public ComandoDeAplicacion {
public:
    explicit ComandoCargaPartidaRed(GestorAplicacion& app) : ComandoDeAplicacion(app) {}
    void Ejecuta() override;
};

class ComandoGrabaPartida : public ComandoDeAplicacion {
public:
    ComandoGrabaPartida(GestorAplicacion& app, const char* fichero) : ComandoDeAplicacion(app), fichero(fichero) {}
    void Ejecuta() override;

private:
    TextoComando fichero;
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
        : ComandoDeAplicacion(app), fichero(fichero), par0(par0), par1(par1)
    {}
    void Ejecuta() override;

private:
    TextoComando fichero;
    int32_t par0, par1;
};

class ComandoPruebaRendimiento : public ComandoDeAplicacion {
public:
    explicit ComandoPruebaRendimiento(GestorAplicacion& app) : ComandoDeAplicacion(app) {}
    void Ejecuta() override;
};
