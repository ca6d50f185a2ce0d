// The scenario definitions of the demo data set, read over the demo map's scene geometry: the day
// and night exteriors, the streamed background registered with the real block loader, the
// currents of the river and the ford, and the 3D interior.
#include <cmath>
#include <fstream>
#include <sstream>

#include "EngineGrafico/Escena/GEGestorCargaDinamica.h"
#include "Juego/Escenarios/EscenariosPrueba.h"
#include "Juego/Geometria/CargadorSectores.h"
#include "data/Configuracion.h"
#include "data/SistemaFicheros.h"

namespace {

using namespace prueba_escenarios;

std::string LeeFichero(const std::string& ruta)
{
    std::ifstream f(ruta, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

class EscenariosDemo : public ::testing::Test {
protected:
    void SetUp() override
    {
        const std::string base = BRDL_DIR_DEMO;
        ASSERT_EQ(sistema.Inicializa(base.c_str()), 0);
        ASSERT_EQ(sistema.Monta((base + "DATA2.PCK").c_str(), false), 0);
        anterior = g_SistemaFicheros;
        g_SistemaFicheros = &sistema;
        CargadorSectores cargador;
        ASSERT_EQ(cargador.Prepara(3), 0);
        const char* sectores[3] = {"DATA\\MISIONES\\DEMO\\EXTERIOR.SEC", "DATA\\MISIONES\\DEMO\\EXTERIOR_NOCHE.SEC",
                                   "DATA\\MISIONES\\DEMO\\INTERIOR.SEC"};
        for (int32_t i = 0; i < 3; ++i) ASSERT_EQ(cargador.CargaSector(sectores[i], i), 0) << cargador.GetError();
        geometrias = cargador.TomaLista();
        texto = LeeFichero(base + "DATA/MISIONES/DEMO/ESCENARIOS.DAT");
        ASSERT_FALSE(texto.empty());
    }
    void TearDown() override { g_SistemaFicheros = anterior; }
    int32_t Carga(ListaPrueba& p, int32_t modoLuz)
    {
        p.lista.SetGeometrias(geometrias.get());
        p.datos = std::make_unique<Datos>(texto);
        return p.lista.Carga(p.datos->Hijo("ESCENARIOS"), nullptr, "DATA\\", modoLuz,
                             p.datos->Hijo("ESPECIAL_ESCENARIOS"));
    }
    PoligonoMapa* Bajo(float x, float y) { return geometrias->GetGeometria(0)->GetPoligonoEnPunto(x, y); }

    SistemaFicheros sistema;
    SistemaFicheros* anterior = nullptr;
    std::unique_ptr<ListaGeometriasEscenario> geometrias;
    std::string texto;
};

TEST_F(EscenariosDemo, DayNightAndInterior)
{
    ListaPrueba p;
    p.vistas.tablaCargada = false;  // the interior's background is not loaded yet
    ASSERT_EQ(Carga(p, Escenario::LUZ_NOCHE), 0);
    ASSERT_EQ(p.lista.GetNumEscenarios(), 5);
    const Escenario& dia = *p.lista.BuscaEscenario("EXTERIOR");
    const Escenario& noche = *p.lista.BuscaEscenario("EXTERIOR_NOCHE");
    const Escenario& interior = *p.lista.BuscaEscenario("INTERIOR");
    EXPECT_EQ(dia.modoLuz, 0);
    EXPECT_EQ(noche.modoLuz, Escenario::LUZ_NOCHE);
    EXPECT_EQ(noche.ficheroImagen, "MISIONES\\DEMO\\EXTERIOR_NOCHE.VIS");
    EXPECT_EQ(noche.ficheroAgua, "DATA\\MISIONES\\DEMO\\EXTERIOR_NOCHE.AGU");
    EXPECT_FLOAT_EQ(noche.elongSombra, 1.5f);
    EXPECT_EQ(noche.coloresEnemigoDados[0], 1);
    EXPECT_EQ(dia.camaras.size(), 4u);
    EXPECT_EQ(dia.numZonasSombraAlternativa, 1);
    EXPECT_EQ(dia.zonasSombraAlternativa[0], 2);  // PUENTE
    ASSERT_EQ(dia.zonasCamara.size(), 1u);
    EXPECT_EQ(dia.zonasCamara[0].travelling, 1);
    EXPECT_EQ(dia.puntosInteresantes.size(), 4u);
    ASSERT_EQ(dia.resonantes.size(), 1u);
    EXPECT_EQ(dia.resonantes[0].escenario, -1);  // resolved after the mission has loaded
    for (int32_t i = 0; i < 3; ++i) p.lista.GetEscenario(i)->PostCarga();
    EXPECT_EQ(dia.resonantes[0].escenario, 2);
    EXPECT_TRUE(dia.resonantes[0].nombre.empty());
    EXPECT_TRUE(VistaDe(dia)->deformable);
    // The exterior's noises are heard in the interior, on its first polygon.
    struct Oido {
        std::vector<int32_t> escenarios;
        static void Emite(void* d, const Ruido*, int32_t esc, const Vector3D&, PoligonoMapa* pol)
        {
            if (pol != nullptr) static_cast<Oido*>(d)->escenarios.push_back(esc);
        }
    } oido;
    ServiciosEscenarios s = p.lista.GetServicios();
    s.emiteResonancia = &Oido::Emite;
    s.datos = &oido;
    p.lista.SetServicios(s);
    dia.ResuenaRuido(nullptr);
    EXPECT_EQ(oido.escenarios, std::vector<int32_t>{2});
    EXPECT_EQ(p.cargador->registros,
              (std::vector<std::string>{"0:DATA\\FONDOS\\DEMO.FCD:filtro", "1:DATA\\FONDOS\\DEMO.FCD:filtro"}));
    EXPECT_EQ(interior.tipo, Escenario::TIPO_3D);
    EXPECT_TRUE(interior.TienePosGiro());
    ASSERT_NE(interior.controladorLimites, nullptr);
    ASSERT_NE(interior.controladorLimites->cajaLimite, nullptr);
    EXPECT_FLOAT_EQ(interior.controladorLimites->cajaLimite->esquinas[0].z, 300.0f);
    EXPECT_EQ(interior.colaDesactivar, std::vector<std::string>{"TEJADO"});
    EXPECT_EQ(interior.correspondencia.tipo, Correspondencia::SINCRONA);
    EXPECT_EQ(VistaDe(interior)->adicionales.size(), 1u);
    // The bridge's railings, entered in the exterior's grid.
    ASSERT_EQ(dia.lineasRoce.size(), 2u);
    EXPECT_EQ(dia.lineasRoce[0]->giroPermitido, LineaRoce::GIRO_HORARIO);
    EXPECT_EQ(dia.lineasRoce[1]->giroPermitido, LineaRoce::GIRO_ANTIHORARIO);
    EXPECT_EQ(dia.lineasRoce[1]->escenario, 0);
    CArrayDin<LineaRoce*> cerca;
    geometrias->GetGeometria(0)->rejilla.BuscaLineasEnCuadrado(1500, 1000, 10, cerca);
    ASSERT_EQ(cerca.GetCuenta(), 1);
    EXPECT_EQ(cerca[0], dia.lineasRoce[0].get());
}

TEST_F(EscenariosDemo, TheRiverAndTheFordFlow)
{
    ListaPrueba p;
    ASSERT_EQ(Carga(p, 0), 0);
    // The river flows east with strength 2 west of the bridge and 3 east of it.
    const PoligonoMapa* oeste = Bajo(300, 1100 + 220 * std::sin(300.0f / 420) + 60 * std::sin(300.0f / 97));
    ASSERT_NE(oeste, nullptr);
    ASSERT_EQ(oeste->tipoTerreno, TERRENO_AGUA);
    EXPECT_EQ(oeste->corriente, uint8_t(2 << 6));
    const PoligonoMapa* este = Bajo(2000, 1100 + 220 * std::sin(2000.0f / 420) + 60 * std::sin(2000.0f / 97));
    ASSERT_NE(este, nullptr);
    ASSERT_EQ(este->tipoTerreno, TERRENO_AGUA);
    EXPECT_EQ(este->corriente, uint8_t(3 << 6));
    // The ford flows away from a point north of it: southward, strength 1.
    int32_t vado = 0;
    const GeometriaEscenario& g = *geometrias->GetGeometria(0);
    for (uint32_t i = 0; i < g.numPoligonos; ++i) {
        const PoligonoMapa& pol = g.poligonos[i];
        if (pol.tipoTerreno != TERRENO_ORILLA || (pol.zonas[0] & 2u) == 0) continue;
        ++vado;
        EXPECT_EQ(pol.corriente >> 6, 1);
        EXPECT_GT(pol.GetCorriente().y, 0.0f);
    }
    EXPECT_GT(vado, 0);
    // Earth never flows.
    EXPECT_EQ(Bajo(1470, 900)->corriente, 0);
}

TEST_F(EscenariosDemo, TheStreamedBackgroundRegistersWithTheBlockLoader)
{
    Configuracion opciones;
    opciones.cargaDinamica = true;
    Configuracion* previa = g_Configuracion;
    g_Configuracion = &opciones;
    {
        ListaEscenarios lista;
        RegistroVistas vistas;
        lista.SetServicios({&CreaVistaFalsa, nullptr, &vistas});
        lista.SetGeometrias(geometrias.get());
        Datos d(texto);
        ASSERT_EQ(lista.Carga(d.Hijo("ESCENARIOS"), nullptr, "DATA\\", 0, d.Hijo("ESPECIAL_ESCENARIOS")), 0);
        ASSERT_NE(lista.GetCargador(), nullptr);
        EXPECT_TRUE(lista.GetCargador()->IsDinamico());
        EXPECT_NE(lista.GetCargador()->GetFichero(0), nullptr);
        EXPECT_EQ(lista.GetCargador()->GetFichero(2), nullptr);
        lista.Libera();
    }
    g_Configuracion = previa;
}

}  // namespace
