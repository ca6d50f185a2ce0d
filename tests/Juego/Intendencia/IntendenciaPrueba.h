#pragma once
// Stand-ins for the parts of the mission logic built elsewhere (mission-type object, script
// groups): each writes what it
// is asked into the log the test rule elements write too (`prueba_regla::g_avisos`), and saves a
// small block of its own, so that the order of the mission logic's calls and its saved form can
// be checked. `PartesPrueba` hands them over while it lives.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Juego/Intendencia/Intendencia.h"
#include "Juego/Script/ElementosPrueba.h"
#include "Juego/Mundo/GestorRuidos.h"
#include "data/FicheroDatos.h"
#include "data/FlujoEscrituraMemoria.h"
#include "data/FlujoLecturaMemoria.h"
#include "data/GrabaCarga.h"
#include "data/NodoDatos.h"

namespace prueba_intendencia {

using Registro = std::vector<std::string>;

// A part's saved block: a marker byte (1) and a count of the calls it had.
template <class Base>
class ParteRegistrada : public Base {
public:
    ParteRegistrada(Registro& r, const char* n) : registro(r), nombre(n) {}
    void Anota(const std::string& que)
    {
        registro.push_back(std::string(nombre) + ":" + que);
        ++llamadas;
    }
    int32_t Bloque(int32_t d, FlujoGrabaCarga* f)
    {
        uint8_t marca = 1;
        if (GrabaCargaValor(d, &marca, f) || GrabaCargaValor(d, &llamadas, f)) return 1;
        return marca == 1 ? 0 : 1;
    }
    Registro& registro;
    const char* nombre;
    int32_t llamadas = 0;
};

class LogicaPrueba : public ParteRegistrada<LogicaMisionJuego> {
public:
    LogicaPrueba(Registro& r, int32_t t) : ParteRegistrada(r, "logica"), tipo(t) {}
    int32_t Lee(const NodoDatos* n) override
    {
        Anota(n ? "lee" : "lee nada");
        return 1;  // its answer is not looked at
    }
    void Termina() override { Anota("termina"); }
    int32_t GetTipo() override { return tipo; }
    void RecibeEvento(uint32_t) override { Anota("evento"); }
    void NotificaMuerte(Bicho*) override { Anota("muerte"); }
    bool NotificaObjetoMetido(Bicho*, Bicho*) override
    {
        Anota("metido");
        return true;
    }
    bool NotificaEvento(int32_t, void*) override
    {
        Anota("evento mundo");
        return true;
    }
    void Pinta(GELienzo&) override { Anota("pinta"); }
    void Actualiza() override { Anota("actualiza"); }
    void Inicia() override { Anota("inicia"); }
    int32_t Serializa(int32_t d, FlujoGrabaCarga* f) override { return Bloque(d, f); }
    int32_t tipo;
};

// Every part built, writing to `registro`; script groups by name are the numbers 1 to 9 given
// names "G1" to "G9".
class PartesPrueba : public PartesIntendencia {
public:
    PartesPrueba()
    {
        registro.clear();
        PonPartesIntendencia(this);
    }
    ~PartesPrueba() override { PonPartesIntendencia(nullptr); }
    PartesPrueba(const PartesPrueba&) = delete;
    PartesPrueba& operator=(const PartesPrueba&) = delete;

    bool HayLogicaMision() override { return true; }
    int32_t GetNumeroLogicaMision(const char* codigo) override
    {
        const std::string c = codigo;
        return c == "TK" || c == "tk" ? 8 : c.empty() ? -1 : 0;
    }
    std::unique_ptr<LogicaMisionJuego> CreaLogicaMision(int32_t numero) override
    {
        creadas.push_back(numero);
        // A number the table does not hold makes the neutral object.
        return std::make_unique<LogicaPrueba>(registro, numero >= 0 && numero <= 14 ? numero : 0);
    }
    void NotificaEventoGrupo(GrupoScript* grupo, uint32_t codigo) override
    {
        registro.push_back("grupo " + std::to_string(reinterpret_cast<uintptr_t>(grupo)) + " " +
                           std::to_string(codigo));
    }
    void ActivaVariablesEvento(uint32_t codigo) override { registro.push_back("variables " + std::to_string(codigo)); }
    GrupoScript* BuscaGrupo(const char* nombre) override
    {
        const std::string n = nombre;
        return n.size() == 2 && n[0] == 'G' ? reinterpret_cast<GrupoScript*>(uintptr_t(n[1] - '0')) : nullptr;
    }
    const char* GetNombreGrupo(const GrupoScript* grupo) override
    {
        nombreGrupo = "G" + std::to_string(reinterpret_cast<uintptr_t>(grupo));
        return nombreGrupo.c_str();
    }

    Registro& registro = prueba_regla::g_avisos;
    std::vector<int32_t> creadas;
    std::string nombreGrupo;
};

// A mission logic read from the text of its section.
struct IntendenciaLeida {
    explicit IntendenciaLeida(const std::string& texto)
    {
        EXPECT_EQ(fichero.LeeTexto(texto.c_str(), nullptr), 0) << texto;
        resultado = intendencia.Carga(fichero.GetRaiz());
    }
    FicheroDatosTexto fichero;
    Intendencia intendencia;
    int32_t resultado = -1;
};

inline uint32_t Codigo(const char* c)
{
    uint32_t v = 0;
    for (int32_t i = 0; i < 4 && c[i]; ++i) v |= uint32_t(uint8_t(c[i])) << (24 - 8 * i);
    return v;
}

// A block saved into memory, and a load from (a prefix of) it.
template <class T>
std::vector<uint8_t> Graba(T& objeto)
{
    FlujoEscrituraMemoria w(1024, 1024);
    EXPECT_EQ(objeto.GrabaCarga(1, &w), 0);
    uint32_t n = 0;
    const uint8_t* p = w.GetDatos(n);
    return std::vector<uint8_t>(p, p + n);
}

template <class T>
int32_t Carga(T& objeto, const std::vector<uint8_t>& b, size_t n)
{
    FlujoLecturaMemoria r;
    r.SetDatos(b.data(), uint32_t(n));
    const int32_t resultado = objeto.GrabaCarga(0, &r);
    return resultado == 0 && r.GetRestantes() != 0 ? 2 : resultado;
}

}  // namespace prueba_intendencia
