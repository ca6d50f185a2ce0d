#pragma once
// A world of three small scenes for the noise tests: scene i is a 100 x 100 box at x = 1000 i, so
// that the centre of its first polygon is (1000 i + 50, 50). Scenario 0 has scenarios 1 and 2 as
// resonant scenarios. Each scenario has a view whose drawing layers keep the objects made in them;
// the mission logic's noise reactions (a stand-in part) record the noises they hear; the options
// can show noise markers.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "EngineGrafico/Objetos3D/GEObjetoGrafico.h"
#include "Juego/Escenarios/EscenariosPrueba.h"
#include "Juego/Geometria/EscenaPrueba.h"
#include "Juego/Intendencia/Intendencia.h"
#include "Juego/Mundo/GestorRuidos.h"
#include "Juego/Mundo/Mundo.h"
#include "Juego/Registros/Registros.h"
#include "Juego/Script/Condiciones.h"
#include "Juego/Sonido/ServiciosAudio.h"
#include "base/CPoolMemoria.h"
#include "data/Configuracion.h"
#include "data/FicheroDatos.h"
#include "MundoOrdenesFalso.h"
#include "Juego/Mision/InstalacionJuego.h"

namespace prueba_ruidos {

// Drawing layers that keep what is made in them.
class CapasRuido : public CapasVista {
public:
    GEObjetoGrafico* CreaObjetoEnCapa(int32_t capa) override
    {
        auto o = std::make_unique<GEObjetoGrafico>();
        o->Inicializa();
        o->capa = capa;
        objetos.push_back(std::move(o));
        return objetos.back().get();
    }
    void BorraObjeto(GEObjetoGrafico* objeto) override { Saca(objeto); }
    int32_t CambiaCapa(GEObjetoGrafico* objeto, int32_t capa) override
    {
        for (const auto& o : objetos)
            if (o.get() == objeto) {
                objeto->capa = capa;
                return 0;
            }
        return 1;
    }
    int32_t TrasladaObjeto(CapasVista& destino, GEObjetoGrafico* objeto) override
    {
        auto o = Saca(objeto);
        if (!o) return 1;
        static_cast<CapasRuido&>(destino).objetos.push_back(std::move(o));
        return 0;
    }
    // Takes the object out; null when it is not here.
    std::unique_ptr<GEObjetoGrafico> Saca(GEObjetoGrafico* objeto)
    {
        for (auto it = objetos.begin(); it != objetos.end(); ++it)
            if (it->get() == objeto) {
                auto o = std::move(*it);
                objetos.erase(it);
                return o;
            }
        return nullptr;
    }
    size_t Cuenta() const { return objetos.size(); }
    std::vector<std::unique_ptr<GEObjetoGrafico>> objetos;
};

class VistaConCapas : public prueba_escenarios::VistaFalsa {
public:
    explicit VistaConCapas(prueba_escenarios::RegistroVistas& r) : VistaFalsa(r) {}
    CapasVista* GetCapas() override { return &capas; }
    CapasRuido capas;
};

// What the mission logic's noise reactions heard: each scene has one reaction over its zone "TODO",
// which every polygon of the scene is in, raising "OIDO" for any noise; a rule counts the raises
// in the variable "OIDOS". Read through the world's mission logic (none: nothing heard).
class IntendenciaOyente {
public:
    static constexpr const char* SECCION =
        "[ .VARIABLES ( [ .VAR OIDOS .TIPO INT .VALOR 0 ] ) "
        ".REACTS ( [ .ESC E0 .ZONA TODO .EVENTO OIDO .TIPO TODO_PELIGRO ] "
        "[ .ESC E1 .ZONA TODO .EVENTO OIDO .TIPO TODO_PELIGRO ] [ .ESC E2 .ZONA TODO .EVENTO OIDO .TIPO TODO_PELIGRO ] "
        ") "
        ".REGLAS ( [ .CONDICIONES ( ( CondEvento [ .EVENTO OIDO .VARCONT OIDOS .CUANDOCOMPROBAR SIEMPRE ] ) ) "
        ".OPERACIONES ( ( OperLanzaEvento [ .EVENTO NADA ] ) ) ] ) ]";
    struct Oidos {
        explicit Oidos(Mundo& m) : mundo(m) {}
        VariablesMision::Variable* Cuenta() const
        {
            Intendencia* i = mundo.Gestores().GetIntendencia().get();
            return i && i->GetVariables() ? i->GetVariables()->GetVariable(0) : nullptr;
        }
        size_t GetNumero() const { return Cuenta() ? size_t(Cuenta()->entero) : 0; }
        bool IsVacia() const { return GetNumero() == 0; }
        // The count back to 0, also in the rule's event condition.
        void Vacia()
        {
            Intendencia* i = mundo.Gestores().GetIntendencia().get();
            if (!Cuenta()) return;
            Cuenta()->entero = 0;
            auto* c = i->GetReglas()->GetRegla(0)->GetCondiciones()[0].get();
            static_cast<CondEvento*>(c)->recibidos = 0;
        }
        Mundo& mundo;
    };
    explicit IntendenciaOyente(Mundo& m) : oidos(m) {}
    Oidos oidos;
};

// The application's current screen as the sounds' services give it.
class PantallaPrueba : public ServiciosAudio {
public:
    int32_t GetTipoPantalla() override { return pantalla; }
    int32_t pantalla = 2;
};

// The save routines' view of the world for references to the real polygons of the scenes (the
// rest as the order tests' stand-in answers it). The geometry face that stand-in installs is put
// back as it was.
struct GuardaGeometria {
    InterfazGeometriaEscenario* antes = g_InterfazGeometriaEscenario;
    ~GuardaGeometria() { g_InterfazGeometriaEscenario = antes; }
};
class PoligonosDelMundo : GuardaGeometria, public MundoOrdenesFalso {
public:
    explicit PoligonosDelMundo(Mundo& m) : mundo(m) {}
    bool IndicesPoligono(const PoligonoMapa* p, int32_t& poligono, int32_t& escena) override
    {
        escena = mundo.GetEscenarioDePoligono(p);
        GeometriaEscenario* g = mundo.GetGeometriaEscenario(escena);
        poligono = g ? g->GetIndicePoligono(p) : -1;
        if (!g) escena = -1;
        return true;
    }
    PoligonoMapa* BuscaPoligono(int32_t escena, int32_t poligono) override
    {
        GeometriaEscenario* g = mundo.GetGeometriaEscenario(escena);
        if (!g || poligono < 0 || uint32_t(poligono) >= g->GetNumPoligonosTotal()) return nullptr;
        return g->GetPoligonoPorIndice(poligono);
    }
    int32_t GetIndiceRuido(const Ruido* r) override
    {
        return mundo.Gestores().GetGestorRuidos() ? mundo.Gestores().GetGestorRuidos()->GetIndice(r) : -1;
    }
    Ruido* GetRuidoPorIndice(int32_t i) override
    {
        return mundo.Gestores().GetGestorRuidos() ? mundo.Gestores().GetGestorRuidos()->GetRuidoPorIndice(i) : nullptr;
    }
    Mundo& mundo;
};

constexpr int32_t NUM_ESCENAS = 3;

struct MundoRuidos : ::testing::Test {
    MundoRuidos()
    {
        CargadorSectores cargador;
        EXPECT_EQ(cargador.Prepara(NUM_ESCENAS), 0);
        for (int32_t i = 0; i < NUM_ESCENAS; ++i) {
            demo::MallaSector malla;
            prueba::Caja(malla, 1000.0f * i, 0, 1000.0f * i + 100, 100, 0).zonas[0] = 1;
            prueba::Caja(malla, 1000.0f * i + 100, 0, 1000.0f * i + 200, 100, 0).zonas[0] = 1;
            const std::vector<uint8_t> bytes = demo::EscribeSector(malla.Termina("ESCENA", {"TODO"}));
            EXPECT_EQ(cargador.CargaSectorDeMemoria(bytes.data(), bytes.size(), "ESCENA.SEC", i), 0);
        }
        PonPropio(mundo.Gestores().GetGeometrias(), cargador.TomaLista().release());
        auto* lista = new ListaEscenarios;
        PonPropio(mundo.Gestores().GetEscenarios(), lista);
        lista->SetGeometrias(mundo.Gestores().GetGeometrias().get());
        ServiciosEscenarios s;
        s.emiteResonancia = &EmiteResonanciaMundo;
        lista->SetServicios(s);
        for (int32_t i = 0; i < NUM_ESCENAS; ++i) {
            auto e = std::make_unique<Escenario>();
            e->indice = i;
            e->lista = lista;
            e->nombre = "E" + std::to_string(i);
            e->definido = 1;
            auto vista = std::make_unique<VistaConCapas>(registro);
            vistas.push_back(vista.get());
            e->vista = std::move(vista);
            lista->escenarios.push_back(std::move(e));
        }
        lista->numEscenarios = NUM_ESCENAS;
        lista->escenarios[0]->resonantes = {{1, ""}, {2, ""}};
        PonPropio(mundo.Gestores().GetGestorRuidos(), new GestorRuidos);
        mundo.Gestores().GetGestorRuidos()->Inicializa();
        InstalacionJuego::PublicaMundo(&mundo);
        PonServiciosAudio(&aplicacion);
        InicializaRegistrosClases();
        EXPECT_EQ(seccion.LeeTexto(IntendenciaOyente::SECCION, nullptr), 0);
        auto* logica = new Intendencia;
        PonPropio(mundo.Gestores().GetIntendencia(), logica);
        EXPECT_EQ(logica->Carga(seccion.GetRaiz()), 0);
        opciones.pintarSonidos = false;
        g_Configuracion = &opciones;
        enUsoAntes = g_PoolEventosRuido.GetEnUso();
    }
    ~MundoRuidos() override
    {
        mundo.Gestores().GetGestorRuidos().reset();
        EXPECT_EQ(g_PoolEventosRuido.GetEnUso(), enUsoAntes);
        InstalacionJuego::PublicaMundo(mundoAntes);
        g_Configuracion = opcionesAntes;
        PonServiciosAudio(nullptr);
        mundo.Gestores().GetIntendencia().reset();
    }

    PoligonoMapa* Suelo(int32_t escena, int32_t i = 0) { return mundo.GetGeometriaEscenario(escena)->GetPoligono(i); }
    GestorRuidos& Gestor() { return *mundo.Gestores().GetGestorRuidos().get(); }
    static std::vector<Ruido*> De(CLista<Ruido*>& lista)
    {
        std::vector<Ruido*> v;
        for (NodoAnillo* n = lista.GetPrimero(); n != lista.GetCabeza(); n = n->siguiente)
            v.push_back(CLista<Ruido*>::Valor(n));
        return v;
    }
    size_t Marcas() const
    {
        size_t n = 0;
        for (const VistaConCapas* v : vistas) n += v->capas.Cuenta();
        return n;
    }

    Mundo* mundoAntes = g_Mundo;
    Configuracion* opcionesAntes = g_Configuracion;
    Configuracion opciones;
    prueba_escenarios::RegistroVistas registro;
    std::vector<VistaConCapas*> vistas;
    PantallaPrueba aplicacion;
    FicheroDatosTexto seccion;
    int32_t enUsoAntes = 0;
    Mundo mundo;
    IntendenciaOyente intendencia{mundo};
};

}  // namespace prueba_ruidos
