#pragma once
// A stand-in for the script groups' face of the mission logic: it writes what it is asked into
// the log the test rule elements write too (`prueba_regla::g_avisos`), so that the order of the
// mission logic's calls can be checked. `PartesPrueba` hands it over while it lives.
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

// The groups' face, writing to `registro`; script groups by name are the numbers 1 to 9 given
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
