// Recording stand-ins for the main window's input receiver and display.
#pragma once

#include <string>
#include <vector>

#include "Main/Arranque/PantallaVentana.h"
#include "Main/Input/ReceptorEntrada.h"

class RegistroLlamadas {
public:
    std::vector<std::string> llamadas;
    void Anota(const std::string& texto) { llamadas.push_back(texto); }
    static std::string Args(int a, int b) { return "(" + std::to_string(a) + "," + std::to_string(b) + ")"; }
};

class ReceptorFalso : public ReceptorEntrada, public RegistroLlamadas {
public:
    int32_t modo = kModoDirecto;
    int32_t GetModo() const override { return modo; }
    void PideSalir() override { Anota("PideSalir"); }
    void PierdeCaptura() override { Anota("PierdeCaptura"); }
    void SaleRaton() override { Anota("SaleRaton"); }
    void TeclaPulsada(int32_t t, int32_t r) override { Anota("TeclaPulsada" + Args(t, r)); }
    void TeclaSoltada(int32_t t, int32_t r) override { Anota("TeclaSoltada" + Args(t, r)); }
    void Caracter(int32_t c, int32_t r) override { Anota("Caracter" + Args(c, r)); }
    void MueveRaton(int32_t x, int32_t y) override { Anota("MueveRaton" + Args(x, y)); }
    void RuedaRaton(int32_t x, int32_t y, int32_t d, int32_t u) override
    {
        Anota("RuedaRaton" + Args(x, y) + Args(d, u));
    }
    void PulsaIzquierdo(int32_t x, int32_t y) override { Anota("PulsaIzquierdo" + Args(x, y)); }
    void PulsaCentral(int32_t x, int32_t y) override { Anota("PulsaCentral" + Args(x, y)); }
    void PulsaDerecho(int32_t x, int32_t y) override { Anota("PulsaDerecho" + Args(x, y)); }
    void SueltaIzquierdo(int32_t x, int32_t y) override { Anota("SueltaIzquierdo" + Args(x, y)); }
    void SueltaCentral(int32_t x, int32_t y) override { Anota("SueltaCentral" + Args(x, y)); }
    void SueltaDerecho(int32_t x, int32_t y) override { Anota("SueltaDerecho" + Args(x, y)); }
    void DobleIzquierdo(int32_t x, int32_t y) override { Anota("DobleIzquierdo" + Args(x, y)); }
    void DobleCentral(int32_t x, int32_t y) override { Anota("DobleCentral" + Args(x, y)); }
    void DobleDerecho(int32_t x, int32_t y) override { Anota("DobleDerecho" + Args(x, y)); }
    void PulsaTeclaDispositivo(int32_t c) override { Anota("PulsaTeclaDispositivo" + std::to_string(c)); }
    void SueltaTeclaDispositivo(int32_t c) override { Anota("SueltaTeclaDispositivo" + std::to_string(c)); }
};

class PantallaFalsa : public PantallaVentana, public RegistroLlamadas {
public:
    bool inicializado = true;
    bool hayModo = true;
    bool pantallaCompleta = false;
    int codigoRestore = 0, codigoSuspende = 0, codigoReanuda = 0, codigoPantallaCompleta = 0;

    bool IsInicializado() const override { return inicializado; }
    bool HayModo() const override { return hayModo; }
    bool IsPantallaCompleta() const override { return pantallaCompleta; }
    int Restore() override
    {
        Anota("Restore");
        return codigoRestore;
    }
    int Suspende() override
    {
        Anota("Suspende");
        return codigoSuspende;
    }
    int Reanuda() override
    {
        Anota("Reanuda");
        return codigoReanuda;
    }
    int SetPantallaCompleta(bool p) override
    {
        Anota(p ? "SetPantallaCompleta(1)" : "SetPantallaCompleta(0)");
        return codigoPantallaCompleta;
    }
    void AjustaVentana() override { Anota("AjustaVentana"); }
    void ColocaVentana(int32_t x, int32_t y) override { Anota("ColocaVentana" + Args(x, y)); }
};
