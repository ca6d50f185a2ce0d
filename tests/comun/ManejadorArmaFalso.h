// A weapon handler for the weapon actions' tests: it writes down every call a caller makes (with
// its target) and answers as the test scripts it. Draws, holsters and shots run `ticksOperacion`
// of its own ticks and then end (phase 3), so an action that polls the phase goes on as it would
// with the real handler; the weapon is out after a draw or from the start of a shot, and back in
// after a holster.
//
// Put one in a behaviour with `ComporUsuario::PonManejadorArma(std::move(falso), nullptr)` and keep
// the raw pointer to read and script it.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Personajes/ManejadorArma.h"

class ManejadorArmaFalso : public ManejadorArma {
public:
    // ---- What the test reads ----
    std::vector<std::string> llamadas;

    // ---- What the test scripts ----
    int32_t respuestaSeleccion = 0;  // SeleccionaArma, AplicaArmaPedida(Apostado), SeleccionaPistolaCargada
    int32_t respuestaMejorArma = 0;  // SeleccionaMejorArma
    int32_t armaMejor = CODIGO_ARMA_PISTOLA;  // what SeleccionaMejorArma requests when it answers 0
    int32_t respuestaDisparo = 0;  // the three Dispara...
    bool puedeDisparar = true;
    bool municion = true;
    int32_t ticksOperacion = 3;
    int32_t tiempoRecarga = 0;

    // ---- The state an action sees ----
    int32_t armaEnMano = CODIGO_ARMA_NINGUNA;
    int32_t armaPedida = CODIGO_ARMA_NINGUNA;
    int32_t operacion = OPERACION_ARMA_NINGUNA;
    int32_t fase = FASE_ARMA_QUIETA;
    bool desenfundada = false;
    bool enfundadoPedido = false;
    bool apostado = false;
    int32_t ticksRestantes = 0;
    Bicho* dueno = nullptr;
    ComporUsuario* compor = nullptr;

    int32_t Inicializa(const NodoDatos*) override { return Anota("Inicializa"), 0; }
    void Libera() override { Anota("Libera"); }
    bool IsConfigurado() const override { return true; }
    int32_t SetDueno(Bicho* b, ComporUsuario* c) override
    {
        if (b == nullptr || c == nullptr) return 1;
        dueno = b;
        compor = c;
        return 0;
    }
    void Actualiza() override
    {
        if (enfundadoPedido) {
            enfundadoPedido = false;
            Empieza(OPERACION_ARMA_ENFUNDANDO, "Enfunda(pedido)");
            return;
        }
        if (fase != FASE_ARMA_EN_CURSO || --ticksRestantes > 0) return;
        fase = FASE_ARMA_TERMINADA;
        if (operacion == OPERACION_ARMA_ENFUNDANDO) {
            desenfundada = false;
            armaEnMano = CODIGO_ARMA_NINGUNA;
        } else if (operacion == OPERACION_ARMA_DESENFUNDANDO) {
            desenfundada = true;
        }
    }
    void RellenaEstado(ParametrosPersonaje&) override {}
    int32_t Serializa(int32_t, FlujoGrabaCarga*) override { return 1; }
    int32_t ReenganchaTrasCarga(int32_t, ComporUsuario*) override { return 0; }

    int32_t SeleccionaArma(int32_t codigo) override
    {
        Anota("SeleccionaArma " + std::to_string(codigo));
        if (respuestaSeleccion != 0) {
            armaPedida = armaEnMano;
            return 1;
        }
        armaEnMano = armaPedida = codigo;
        return 0;
    }
    int32_t AplicaArmaPedida() override { return Aplica("AplicaArmaPedida", false); }
    int32_t AplicaArmaPedidaApostado() override { return Aplica("AplicaArmaPedidaApostado", true); }
    int32_t SeleccionaPistolaCargada() override
    {
        Anota("SeleccionaPistolaCargada");
        if (respuestaSeleccion != 0) return 1;
        armaEnMano = armaPedida = CODIGO_ARMA_PISTOLA;
        return 0;
    }
    int32_t SeleccionaMejorArma() override
    {
        Anota("SeleccionaMejorArma");
        if (respuestaMejorArma != 0) return 1;
        armaPedida = armaMejor;
        return 0;
    }
    int32_t QuitaArma() override
    {
        Anota("QuitaArma");
        if (armaEnMano == CODIGO_ARMA_NINGUNA) return 1;
        armaEnMano = CODIGO_ARMA_NINGUNA;
        operacion = OPERACION_ARMA_NINGUNA;
        fase = FASE_ARMA_QUIETA;
        desenfundada = false;
        return 0;
    }
    int32_t GetArmaEnMano() const override { return armaEnMano; }
    int32_t GetArmaPedida() const override { return armaPedida; }

    int32_t Desenfunda() override
    {
        if (operacion != OPERACION_ARMA_DESENFUNDANDO) Empieza(OPERACION_ARMA_DESENFUNDANDO, "Desenfunda");
        return 0;
    }
    int32_t PideEnfundar() override
    {
        Anota("PideEnfundar");
        enfundadoPedido = true;
        return 0;
    }
    void Enfunda() override { Empieza(OPERACION_ARMA_ENFUNDANDO, "Enfunda"); }

    int32_t DisparaABicho(Bicho* objetivo) override
    {
        return Dispara(OPERACION_ARMA_DISPARO_BICHO, "DisparaABicho " + Nombre(objetivo));
    }
    int32_t DisparaADummy(Dummy*) override { return Dispara(OPERACION_ARMA_DISPARO_DUMMY, "DisparaADummy"); }
    int32_t DisparaAPosicion(float x, float y, float z, int32_t) override
    {
        char texto[96];
        std::snprintf(texto, sizeof texto, "DisparaAPosicion %.1f %.1f %.1f", x, y, z);
        return Dispara(OPERACION_ARMA_DISPARO_POSICION, texto);
    }
    bool PuedeDispararABicho(Bicho*) override { return puedeDisparar; }
    bool PuedeDispararADummy(Dummy*) override { return puedeDisparar; }
    bool PuedeDispararAPosicion(float, float, float) override { return puedeDisparar; }

    int32_t GetOperacion() const override { return operacion; }
    int32_t GetFase() const override { return fase; }
    bool IsDesenfundada() const override { return desenfundada; }
    bool IsConMunicion() const override { return municion && armaEnMano != CODIGO_ARMA_TIRACHINAS; }
    bool IsDisparando() const override
    {
        return fase == FASE_ARMA_EN_CURSO && operacion >= OPERACION_ARMA_DISPARO_DUMMY;
    }
    bool IsLibre() const override { return fase != FASE_ARMA_EN_CURSO; }
    int32_t GetTiempoRecarga(int32_t) const override { return tiempoRecarga; }
    void Detiene() override
    {
        Anota("Detiene");
        operacion = OPERACION_ARMA_NINGUNA;
        fase = FASE_ARMA_TERMINADA;
    }

private:
    void Anota(const std::string& llamada) { llamadas.push_back(llamada); }
    static std::string Nombre(const Bicho* b) { return b != nullptr ? b->GetNombre() : "(nadie)"; }
    void Empieza(int32_t nueva, const std::string& llamada)
    {
        Anota(llamada);
        operacion = nueva;
        fase = FASE_ARMA_EN_CURSO;
        ticksRestantes = ticksOperacion;
    }
    int32_t Aplica(const char* llamada, bool enApostado)
    {
        Anota(llamada);
        if (armaPedida == CODIGO_ARMA_NINGUNA) return 1;
        if (respuestaSeleccion != 0) {
            armaPedida = armaEnMano;
            return 1;
        }
        armaEnMano = armaPedida;
        if (enApostado) {
            apostado = true;
            enfundadoPedido = false;
        }
        return 0;
    }
    int32_t Dispara(int32_t nueva, const std::string& llamada)
    {
        if (IsDisparando() || !puedeDisparar || respuestaDisparo != 0) {
            Anota(llamada + " (rechazado)");
            return 1;
        }
        desenfundada = true;
        Empieza(nueva, llamada);
        return 0;
    }
};
