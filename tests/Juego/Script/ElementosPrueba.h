// Rule elements known only to the tests, made through registries of their own that the rules
// use while a `RegistrosPrueba` lives:
//   CondPrueba  [ .RESULTADOS ( 1 0 1 ) .EVENTOS 1 ]  answers the results in turn (the last one
//               then on every later check); with EVENTOS it wants events and counts them.
//   CondFalla   its reader fails.
//   OperPrueba  [ .ID n ]  counts its runs in `g_ejecuciones[n]`; its reader fails with FALLA 1.
// Every test condition and operation made is listed in `g_condiciones` / `g_operaciones` (in the
// order made), so that a test can look at what a rule read.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "Juego/Registros/RegistroClases.h"
#include "Juego/Script/Cond.h"
#include "Juego/Script/Oper.h"
#include "Juego/Script/Regla.h"
#include "data/GrabaCarga.h"
#include "data/NodoDatos.h"

namespace prueba_regla {

inline std::map<int32_t, int32_t> g_ejecuciones;
class CondPrueba;
class OperPrueba;
inline std::vector<CondPrueba*> g_condiciones;
inline std::vector<OperPrueba*> g_operaciones;
// Every notification a test condition received, in order ("muerte", "metido", "sacado",
// "vincula", "revincula").
inline std::vector<std::string> g_avisos;

class CondPrueba : public Cond {
public:
    CondPrueba() { g_condiciones.push_back(this); }
    ~CondPrueba() override
    {
        for (auto& c : g_condiciones)
            if (c == this) c = nullptr;
    }
    int32_t LeeParametros(const NodoDatos* nodo) override
    {
        leida = true;
        resultados.clear();
        if (const NodoDatos* lista = nodo ? nodo->GetHijo("RESULTADOS") : nullptr)
            for (int32_t i = 0; i < lista->GetNumHijos(); ++i)
                resultados.push_back(lista->GetHijoIndice(i)->ValorInt());
        eventos = nodo && nodo->GetBool("EVENTOS", false);
        return 0;
    }
    void Comprueba() override
    {
        if (resultados.empty()) return;
        const size_t i = comprobaciones < resultados.size() ? comprobaciones : resultados.size() - 1;
        resultado = resultados[i] != 0 ? 1 : 0;
        ++comprobaciones;
    }
    bool QuiereEventos() override { return eventos; }
    void RecibeEvento(int32_t codigo, int32_t) override { recibidos.push_back(codigo); }
    void NotificaMuerte(Bicho*) override { g_avisos.push_back("muerte"); }
    void NotificaObjetoMetido(Bicho*, Bicho*) override { g_avisos.push_back("metido"); }
    void NotificaObjetoSacado(Bicho*, Bicho*) override { g_avisos.push_back("sacado"); }
    void Vincula() override { g_avisos.push_back("vincula"); }
    void Revincula() override { g_avisos.push_back("revincula"); }

    bool leida = false;
    bool eventos = false;
    std::vector<int32_t> resultados;
    size_t comprobaciones = 0;
    std::vector<int32_t> recibidos;

protected:
    int32_t GrabaCargaPropios(int32_t d, FlujoGrabaCarga* f) override
    {
        uint8_t e = eventos ? 1 : 0;
        if (GrabaCargaValor(d, &e, f)) return 1;
        eventos = e != 0;
        return 0;
    }
};

class CondFalla : public Cond {
public:
    int32_t LeeParametros(const NodoDatos*) override { return 1; }
};

class OperPrueba : public Oper {
public:
    OperPrueba() { g_operaciones.push_back(this); }
    ~OperPrueba() override
    {
        for (auto& o : g_operaciones)
            if (o == this) o = nullptr;
    }
    int32_t Lee(const NodoDatos* nodo) override
    {
        leida = true;
        id = nodo ? nodo->GetInt("ID", 0) : 0;
        if (nodo && nodo->GetInt("FALLA", 0) != 0) return 1;
        return Oper::Lee(nodo);
    }
    void Ejecuta() override { ++g_ejecuciones[id]; }
    void Vincula() override { g_avisos.push_back("vincula oper"); }
    void Revincula() override { g_avisos.push_back("revincula oper"); }

    bool leida = false;
    int32_t id = 0;

protected:
    int32_t GrabaCargaPropios(int32_t d, FlujoGrabaCarga* f) override { return GrabaCargaValor(d, &id, f); }
};

inline EntradaRegistro<Cond> g_tablaCond[] = {
    Entrada<CondPrueba, Cond>("CondPrueba"),
    Entrada<CondFalla, Cond>("CondFalla"),
};
inline EntradaRegistro<Oper> g_tablaOper[] = {
    Entrada<OperPrueba, Oper>("OperPrueba"),
};

// While it lives, rules make the test classes; the counters start empty.
class RegistrosPrueba {
public:
    RegistrosPrueba()
    {
        g_ejecuciones.clear();
        g_condiciones.clear();
        g_operaciones.clear();
        g_avisos.clear();
        PonRegistrosRegla(&registroCond, &registroOper);
    }
    ~RegistrosPrueba() { PonRegistrosRegla(nullptr, nullptr); }
    RegistrosPrueba(const RegistrosPrueba&) = delete;
    RegistrosPrueba& operator=(const RegistrosPrueba&) = delete;

    RegistroClases<Cond> registroCond{g_tablaCond};
    RegistroClases<Oper> registroOper{g_tablaOper};
};

}  // namespace prueba_regla
