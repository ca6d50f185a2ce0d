// The portrait faces: the table read from its data file with 3D faces off and on, frames rendered
// once and cached, the blend of a switch of animation, aspects, offsets and look-ups.
#include "EngineGrafico/GraficosPrueba.h"
#include "EngineGrafico/Grafico2D/GEImagenBitmap.h"
#include "Juego/Animadores/ModeloCara3D.h"
#include "Juego/Animadores/Secuencias3d.h"
#include "Juego/Interfaz/ColaAnimacionesGrafico.h"
#include "base/CompararTextos.h"
#include "data/FicheroDatos.h"
#include "data/Configuracion.h"
#include "data/GestorFicherosDatos.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

#include <map>
#include <string>
#include <vector>

namespace {

// A face model that writes down what it is asked; each picture is a new image.
struct CaraPrueba : CaraAnimada3d {
    std::vector<std::string>* registro;
    std::map<std::string, int32_t> nombres;
    explicit CaraPrueba(std::vector<std::string>* r) : registro(r) {}
    void SetAspecto(int32_t a) override { registro->push_back("aspecto " + std::to_string(a)); }
    void SetAnimacion(int32_t a) override { registro->push_back("anim " + std::to_string(a)); }
    void Avanza(int32_t f) override { registro->push_back("avanza " + std::to_string(f)); }
    void Mezcla(int32_t o, int32_t fo, int32_t d, int32_t fd, float peso) override
    {
        char t[96];
        std::snprintf(t, sizeof t, "mezcla %d:%d en %d:%d %.1f", o, fo, d, fd, double(peso));
        registro->push_back(t);
    }
    std::unique_ptr<GEImagen> Pinta(float) override
    {
        registro->push_back("pinta");
        return std::make_unique<GEImagenBitmap>();
    }
    int32_t BuscaAnimacion(const char* n) override { return nombres.count(n) ? nombres[n] : -1; }
};

struct FabricaPrueba : FabricaCaras3d {
    std::map<std::string, std::vector<int32_t>> ficheros;
    std::vector<std::string> registro;
    bool LeeAnimaciones(const char* ruta, std::vector<int32_t>& f) override
    {
        if (!ficheros.count(ruta)) return false;
        f = ficheros[ruta];
        return true;
    }
    std::unique_ptr<CaraAnimada3d> CreaCara(const char*) override
    {
        auto c = std::make_unique<CaraPrueba>(&registro);
        c->nombres = {{"HABLA", 1}};
        return c;
    }
};

class Secuencias3dTest : public prueba::ConFicheros {
protected:
    void SetUp() override
    {
        ConFicheros::SetUp();
        gestor.Inicializa();
        anteriorGestor = g_GestorFicherosDatos;
        g_GestorFicherosDatos = &gestor;
        anteriorOpciones = g_Configuracion;
        g_Configuracion = &opciones;
        const std::string texto =
            "[ .SECUENCIAS ( [ .ID \"CARACOMANDO\" .GRL \"CARA1\" .DESPLAZAMIENTO ( 3 -4 ) .ABI \"COMANDO\" ]"
            " [ .ID \"CARAESPIA\" .ABI \"FALTA\" ]"
            " [ .ID \"CARACOMANDO\" .ABI \"OTRO\" ]"
            " [ .ID \"NADIE\" .ABI \"..\\FUERA\" ] ) ]";
        Escribe("DATA\\ANIMS\\SECUENCIAS3D.MSB", std::vector<uint8_t>(texto.begin(), texto.end()));
        fabrica.ficheros["DATA\\ANIMS\\ABI\\COMANDO.ABI"] = {6, 10, 4};
        fabrica.ficheros["DATA\\ANIMS\\ABI\\OTRO.ABI"] = {2};
        fabrica.ficheros["DATA\\ANIMS\\ABI\\..\\FUERA.ABI"] = {3};
        tabla.SetFabrica(&fabrica);
    }
    void TearDown() override
    {
        tabla.Libera();
        g_Configuracion = anteriorOpciones;
        g_GestorFicherosDatos = anteriorGestor;
        gestor.Termina();
        ConFicheros::TearDown();
    }
    GestorFicherosDatos gestor;
    GestorFicherosDatos* anteriorGestor = nullptr;
    Configuracion opciones;
    Configuracion* anteriorOpciones = nullptr;
    FabricaPrueba fabrica;
    Secuencias3d tabla;
};

// The face keys are the identities whose faces they are; an unknown text has key 12.
TEST_F(Secuencias3dTest, TablaDeIdentificadores)
{
    const std::pair<const char*, int32_t> casos[] = {
        {"", 0},
        {"CARACOMANDO", 1},
        {"CARAARTIFICIERO", 4},
        {"CARAFRANCOTIRADOR", 2},
        {"CARACONDUCTOR", 3},
        {"CARALANCHERO", 6},
        {"CARAESPIA", 5},
        {"CARAMIRELDA", 7},
        {"CARARATERO", 8},
        {"CARABRUNDO", 9},
        {"CARATARBEK", 10},
        {"CARACALAVERA", 11},
        {"caracomando", 12},
        {"NADIE", 12},
        {nullptr, 12},
    };
    for (const auto& [texto, id] : casos) EXPECT_EQ(Secuencias3d::GetIdCara(texto), id) << (texto ? texto : "(null)");
    EXPECT_STREQ(Secuencias3d::GetNombreCara(0), "");
    EXPECT_STREQ(Secuencias3d::GetNombreCara(2), "CARAARTIFICIERO");
    EXPECT_STREQ(Secuencias3d::GetNombreCara(11), "CARACALAVERA");
    EXPECT_EQ(Secuencias3d::GetNombreCara(12), nullptr);
}

TEST_F(Secuencias3dTest, SinCaras3DLaImagenFijaYElContadorQuieto)
{
    opciones.caras3D = false;
    ASSERT_EQ(tabla.Lee(true), 0);
    EXPECT_FALSE(tabla.IsCaras3D());
    ASSERT_EQ(tabla.GetEntradas().size(), 4u);
    EXPECT_EQ(tabla.GetAspectos(), std::vector<int32_t>(4, 0));
    EXPECT_EQ(tabla.GetNumFrames(1, 0), 1);
    EXPECT_EQ(tabla.GetNumFrames(5, 0), 1);
    EXPECT_EQ(tabla.GetNumFrames(1, 1), -1);
    EXPECT_EQ(tabla.GetNumFrames(12, 0), 1);  // the unknown ID's entry
    EXPECT_EQ(tabla.GetNumFrames(9, 0), -1);  // no entry for the dog
    EXPECT_EQ(tabla.GetDesplazamientoX(1), 0);  // offsets only with 3D faces
    EXPECT_EQ(tabla.BuscaPorNombre(1, "HABLA"), 0);
    EXPECT_EQ(tabla.BuscaPorNombre(9, "HABLA"), -1);
    // No graphic libraries: no still image, but the counter stays at 0 all the same.
    EstadoCara estado{1, 0, 0, 0};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(tabla.GetImagen(estado, nullptr, 1.0f), nullptr);
        EXPECT_EQ(estado.contador, 0);
    }
    EXPECT_TRUE(fabrica.registro.empty());
}

TEST_F(Secuencias3dTest, FotogramasSeCacheanYElCambioSeMezcla)
{
    opciones.caras3D = true;
    opciones.frameadoAdaptativo = false;
    ASSERT_EQ(tabla.Lee(true), 0);
    const auto& e = tabla.GetEntradas();
    ASSERT_EQ(e.size(), 4u);
    EXPECT_EQ(e[0]->registros.size(), 3u);
    EXPECT_TRUE(e[1]->registros.empty());  // its 3D file does not load
    EXPECT_EQ(e[2]->registros.size(), 1u);
    EXPECT_TRUE(e[3]->registros.empty());  // its 3D file would lie outside the data folder
    EXPECT_EQ(tabla.GetNumFrames(1, 1), 10);
    EXPECT_EQ(tabla.GetNumFrames(5, 0), -1);
    EXPECT_EQ(tabla.GetDesplazamientoX(1), 3);
    EXPECT_EQ(tabla.GetDesplazamientoY(1), -4);
    EXPECT_EQ(tabla.GetDesplazamientoX(5), 0);
    EXPECT_EQ(tabla.BuscaPorNombre(1, "HABLA"), 1);
    EXPECT_EQ(tabla.BuscaPorNombre(1, "NO"), -1);

    // Animation 0 (6 frames) played once: every frame rendered, aspects applied first.
    EstadoCara estado{1, 0, 0, 0};
    std::vector<GEImagen*> vuelta;
    for (int i = 0; i < 6; ++i) {
        vuelta.push_back(tabla.GetImagen(estado, nullptr, 1.0f));
        ASSERT_NE(vuelta.back(), nullptr);
    }
    EXPECT_EQ(estado.contador, 0);  // wrapped
    EXPECT_EQ(fabrica.registro.front(), "aspecto 0");
    EXPECT_EQ(std::count(fabrica.registro.begin(), fabrica.registro.end(), "pinta"), 6);
    // The second time round comes from the cache: the same pictures, nothing drawn.
    fabrica.registro.clear();
    for (int i = 0; i < 6; ++i) EXPECT_EQ(tabla.GetImagen(estado, nullptr, 1.0f), vuelta[size_t(i)]) << i;
    EXPECT_TRUE(fabrica.registro.empty());
    // Another speed has its own cache.
    EXPECT_NE(tabla.GetImagen(estado, nullptr, 2.0f), vuelta[0]);
    EXPECT_EQ(fabrica.registro, (std::vector<std::string>{"anim 0", "avanza 0", "pinta"}));

    // A switch to animation 1 with a blend of 3 frames from animation 0 at its frame 2.
    fabrica.registro.clear();
    EstadoCara cambio{1, 1, 3, 0};
    OrigenMezclaCara origen{1, 0, 2};
    GEImagen* a = tabla.GetImagen(cambio, &origen, 1.0f);
    GEImagen* b = tabla.GetImagen(cambio, &origen, 1.0f);
    GEImagen* c = tabla.GetImagen(cambio, &origen, 1.0f);
    EXPECT_NE(a, nullptr);
    EXPECT_NE(b, nullptr);
    EXPECT_NE(c, nullptr);
    EXPECT_EQ(cambio.mezcla, 0);
    EXPECT_EQ(cambio.contador, 3);
    // The source's counter runs on and wraps two frames before its end (6 - 2).
    EXPECT_EQ(origen.contador, 0);
    EXPECT_EQ(fabrica.registro, (std::vector<std::string>{"mezcla 0:3 en 1:0 0.4", "pinta", "mezcla 0:0 en 1:1 0.2",
                                                          "pinta", "anim 1", "avanza 2", "pinta"}));
    // Blended frames go to no cache, and the cache takes a frame only when it holds exactly the
    // frames before it: animation 1 has cached nothing yet.
    EXPECT_TRUE(e[0]->registros[1].cacheNormal.empty());
    // Not at speed 1, a different face or the same animation: no blend.
    fabrica.registro.clear();
    EstadoCara lento{1, 1, 3, 0};
    tabla.GetImagen(lento, &origen, 0.5f);
    EXPECT_EQ(lento.mezcla, 3);
    EXPECT_EQ(fabrica.registro, (std::vector<std::string>{"anim 1", "avanza 0", "pinta"}));
    // An animation the face does not have, or a face not in the table: nothing, counter kept.
    EstadoCara fuera{1, 3, 0, 5};
    EXPECT_EQ(tabla.GetImagen(fuera, nullptr, 1.0f), nullptr);
    EXPECT_EQ(fuera.contador, 5);
    EstadoCara otra{12, 0, 0, 1};
    EXPECT_EQ(tabla.GetImagen(otra, nullptr, 1.0f), nullptr);
    EXPECT_EQ(otra.contador, 1);
}

TEST_F(Secuencias3dTest, AspectosYFrameadoAdaptativo)
{
    opciones.caras3D = true;
    opciones.frameadoAdaptativo = true;
    ASSERT_EQ(tabla.Lee(true), 0);
    EstadoCara estado{1, 0, 0, 0};
    // Odd counters give nothing and move on; even ones show frame counter / 2.
    EXPECT_NE(tabla.GetImagen(estado, nullptr, 1.0f), nullptr);
    EXPECT_EQ(estado.contador, 1);
    EXPECT_EQ(tabla.GetImagen(estado, nullptr, 1.0f), nullptr);
    EXPECT_EQ(estado.contador, 2);
    fabrica.registro.clear();
    EXPECT_NE(tabla.GetImagen(estado, nullptr, 1.0f), nullptr);
    EXPECT_EQ(fabrica.registro, (std::vector<std::string>{"anim 0", "avanza 1", "pinta"}));
    const auto& e = tabla.GetEntradas();
    EXPECT_EQ(e[0]->registros[0].cacheNormal.size(), 2u);
    // The same aspect keeps the cache; another drops every cache of that face.
    fabrica.registro.clear();
    EXPECT_TRUE(tabla.SetAspecto(1, 0));
    EXPECT_EQ(e[0]->registros[0].cacheNormal.size(), 2u);
    EXPECT_TRUE(tabla.SetAspecto(1, 2));
    EXPECT_TRUE(e[0]->registros[0].cacheNormal.empty());
    EXPECT_EQ(fabrica.registro, (std::vector<std::string>{"aspecto 0", "aspecto 2"}));
    EXPECT_EQ(tabla.GetAspectos(), (std::vector<int32_t>{2, 0, 0, 0}));
    EXPECT_TRUE(tabla.SetAspecto(12, 1));  // no such face: nothing
    EXPECT_EQ(tabla.GetAspectos(), (std::vector<int32_t>{2, 0, 0, 0}));
    // A table that is not loaded answers true and does nothing.
    tabla.Libera();
    EXPECT_TRUE(tabla.SetAspecto(1, 1));
    EXPECT_EQ(tabla.GetImagen(estado, nullptr, 1.0f), nullptr);
    // Read again without keeping aspects: the list stays for the saved values.
    EXPECT_EQ(tabla.Lee(false), 0);
    EXPECT_TRUE(tabla.GetAspectos().empty());
}

TEST_F(Secuencias3dTest, SinFicheroLaTablaQuedaVacia)
{
    std::filesystem::remove_all(carpeta / "DATA");
    EXPECT_EQ(tabla.Lee(true), 1);
    EXPECT_TRUE(tabla.IsCargado());
    EXPECT_TRUE(tabla.GetEntradas().empty());
    EstadoCara estado{1, 0, 0, 0};
    EXPECT_EQ(tabla.GetImagen(estado, nullptr, 1.0f), nullptr);
    EXPECT_EQ(tabla.GetNumFrames(1, 0), -1);
}

}  // namespace

// ---- The face animation queue ----

namespace {

class ColaCarasTest : public Secuencias3dTest {
protected:
    void SetUp() override
    {
        Secuencias3dTest::SetUp();
        opciones.caras3D = true;
        opciones.frameadoAdaptativo = false;
        ASSERT_EQ(tabla.Lee(true), 0);
        cola.Inicializa(10, 20);
    }
    // Ticks until the current item is `animacion` of face `cara`; the ticks taken, -1 past `maximo`.
    int32_t Hasta(int32_t cara, int32_t animacion, int32_t maximo = 40)
    {
        for (int32_t t = 0; t <= maximo; ++t) {
            const EstadoCara* a = cola.GetActual();
            if (a != nullptr && a->idCara == cara && a->animacion == animacion) return t;
            cola.Actualiza(nullptr);
        }
        return -1;
    }
    ColaAnimacionesGrafico cola{&tabla};
};

}  // namespace

TEST_F(ColaCarasTest, EncolarArrancaOEsperaYMezclaEnLaMismaCara)
{
    ColaAnimacionesGrafico apagada(&tabla);
    EXPECT_FALSE(apagada.EncolaItem(1, 0, false, false)) << "not initialised";

    // On an idle queue the item starts at once.
    ASSERT_TRUE(cola.EncolaItem(1, 0, false, false));
    ASSERT_NE(cola.GetActual(), nullptr);
    EXPECT_EQ(cola.GetActual()->animacion, 0);
    EXPECT_EQ(cola.GetActual()->mezcla, 0);
    EXPECT_EQ(cola.GetNumEsperando(), 0u);
    // Behind it, animation 1 of the same face waits, starts five frames before the end of the
    // 6-frame animation 0 (after its frame 1) and blends in.
    cola.EncolaItem(1, 1, false, false);
    EXPECT_EQ(cola.GetNumEsperando(), 1u);
    EXPECT_EQ(Hasta(1, 1), 2);
    EXPECT_EQ(cola.GetActual()->mezcla, ColaAnimacionesGrafico::FRAMES_MEZCLA);
    cola.Actualiza(nullptr);
    EXPECT_EQ(cola.GetAnterior().idCara, 1);
    EXPECT_EQ(cola.GetAnterior().animacion, 0);
    EXPECT_EQ(cola.GetActual()->mezcla, ColaAnimacionesGrafico::FRAMES_MEZCLA - 1);
    EXPECT_NE(std::find_if(fabrica.registro.begin(), fabrica.registro.end(),
                           [](const std::string& r) { return r.rfind("mezcla 0:", 0) == 0; }),
              fabrica.registro.end());
    // Another face does not blend.
    cola.EncolaItem(5, 0, true, false);
    EXPECT_EQ(cola.GetActual()->idCara, 5);
    EXPECT_EQ(cola.GetActual()->mezcla, 0);
    EXPECT_EQ(cola.GetAnterior().idCara, -1);
}

TEST_F(ColaCarasTest, UnaSecuenciaSolaVuelveASuPrimerFrame)
{
    cola.EncolaItem(1, 2, false, false);  // 4 frames
    std::vector<int32_t> contadores;
    for (int i = 0; i < 9; ++i) {
        cola.Actualiza(nullptr);
        contadores.push_back(cola.GetActual()->contador);
    }
    EXPECT_EQ(contadores, (std::vector<int32_t>{1, 2, 3, 0, 1, 2, 3, 0, 1}));
    EXPECT_EQ(cola.GetActual()->animacion, 2);
    EXPECT_NE(cola.GetImagenActual(), nullptr);
}

TEST_F(ColaCarasTest, EncolaDosEscalaYVaciado)
{
    cola.EncolaItem(1, 0, false, false);
    cola.EncolaItem(1, 1, false, false);
    cola.EncolaItem(1, 2, false, false);
    // `segunda` -1 queues one sequence only, emptying the queue; it waits behind the current one.
    cola.EncolaDosItems(1, 2, false, -1);
    EXPECT_EQ(cola.GetNumEsperando(), 1u);
    EXPECT_EQ(cola.GetActual()->animacion, 0);
    // With an interrupt the first starts now and the second waits.
    cola.EncolaDosItems(1, 1, true, 2);
    EXPECT_EQ(cola.GetActual()->animacion, 1);
    EXPECT_EQ(cola.GetNumEsperando(), 1u);
    cola.VaciaCola();
    EXPECT_EQ(cola.GetNumEsperando(), 0u);

    // A scale of 0 freezes the scale for good.
    cola.SetEscala(2.0f);
    EXPECT_EQ(cola.GetEscala(), 2.0f);
    cola.SetEscala(0.0f);
    cola.SetEscala(1.0f);
    EXPECT_EQ(cola.GetEscala(), 0.0f);
    cola.Libera();
    EXPECT_FALSE(cola.IsInicializada());
    EXPECT_EQ(cola.GetActual(), nullptr);
}

// ---- The 3D head's appearance tables and companion file ----

TEST(AparienciasCara, NombreDelFicheroCompanero)
{
    const struct {
        const char* ruta;
        bool aceptado;
        const char* fichero;
    } kCasos[] = {
        {"DATA\\ANIMS\\ABI\\COMANDO.ABI", true, "DATA\\ANIMS\\COMANDO.FAC"},
        {"CABEZA.A", true, "DATA\\ANIMS\\CABEZA.FAC"},
        {"SINPUNTO", true, "DATA\\ANIMS\\SINPUNTO.FAC"},
        {"DATA\\CARAS\\SINPUNTO", true, "DATA\\ANIMS\\SINPUNTO.FAC"},
        {"DATA\\ANIMS\\ABI\\DOS.PUNTOS.ABI", true, "DATA\\ANIMS\\DOS.FAC"},
        {"DATA\\ANIMS\\ABI\\.ABI", true, "DATA\\ANIMS\\.FAC"},
        {"..", true, "DATA\\ANIMS\\.FAC"},
        {"C:CABEZA", false, ""},
        {nullptr, false, ""},
    };
    for (const auto& c : kCasos) {
        std::string fichero;
        EXPECT_EQ(GetNombreFicheroAparienciaCara(c.ruta, fichero), c.aceptado) << (c.ruta ? c.ruta : "(null)");
        if (c.aceptado) EXPECT_EQ(fichero, c.fichero) << c.ruta;
    }
    std::string fichero;
    EXPECT_FALSE(GetNombreFicheroAparienciaCara(std::string(300, 'N').c_str(), fichero)) << "too long";
}

TEST(AparienciasCara, TablasDeLasApariencias)
{
    // A head of four materials.
    const std::vector<std::string> materiales = {"PIEL", "OJOS", "PIELHERIDA", "SANGRE"};
    const TablasAparienciaCara::BuscaMaterial busca = [&](const char* n) {
        for (size_t i = 0; i < materiales.size(); ++i)
            if (IgualesSinMayusculas(materiales[i], n)) return int32_t(i);
        return -1;
    };
    auto Lee = [&](const char* texto) {
        FicheroDatosTexto f;
        EXPECT_EQ(f.LeeTexto(texto, nullptr), 0) << texto;
        TablasAparienciaCara t;
        t.Lee(f.GetRaiz(), int32_t(materiales.size()), busca);
        return t;
    };
    auto Tabla = [](const TablasAparienciaCara& t, int32_t k) {
        const int32_t* p = t.GetTabla(k);
        return p != nullptr ? std::vector<int32_t>(p, p + t.GetNumMateriales()) : std::vector<int32_t>{};
    };
    const std::vector<int32_t> identidad = {0, 1, 2, 3};

    // Only "Normal" and "Herido": appearance 3 remaps, the others draw the head's own materials; a
    // material the head lacks leaves its pair out.
    TablasAparienciaCara dos = Lee("[ .ASPECTOS ( [ .NOMBRE Normal ] [ .NOMBRE Herido .TRADUCCIONES ( ( piel "
                                   "PIELHERIDA ) ( OJOS NOHAY ) ( NOHAY SANGRE ) ( 2 3 ) ) ] ) ]");
    ASSERT_TRUE(dos.IsConTablas());
    EXPECT_EQ(Tabla(dos, 0), identidad);
    EXPECT_EQ(Tabla(dos, 3), (std::vector<int32_t>{2, 1, 2, 3})) << "numbers are names, not indices";
    for (int32_t k : {1, 2, 4}) EXPECT_EQ(Tabla(dos, k), identidad) << k;
    EXPECT_EQ(dos.GetTabla(5), nullptr);
    EXPECT_EQ(dos.GetTabla(-1), nullptr);

    // Two entries of one name: the later one wins. An unknown name takes no table, and only the
    // first five entries count.
    TablasAparienciaCara repetidas =
        Lee("[ .ASPECTOS ( [ .NOMBRE Muy_Herido .TRADUCCIONES ( ( PIEL SANGRE ) ) ] [ .NOMBRE herido ] "
            "[ .NOMBRE Muy_Herido .TRADUCCIONES ( ( OJOS SANGRE ) ) ] [ .NOMBRE Normal ] [ .NOMBRE Normal ] "
            "[ .NOMBRE Ahogado .TRADUCCIONES ( ( PIEL OJOS ) ) ] ) ]");
    EXPECT_EQ(Tabla(repetidas, 4), (std::vector<int32_t>{0, 3, 2, 3}));
    EXPECT_EQ(Tabla(repetidas, 3), identidad) << "\"herido\" is not an appearance name";
    EXPECT_EQ(Tabla(repetidas, 1), identidad) << "the sixth entry is not read";

    // Without "ASPECTOS" there are no tables.
    EXPECT_FALSE(Lee("[ .OTRA 1 ]").IsConTablas());
}

TEST(AparienciasCara, SinCaras3DElModeloEsValidoYSinTablas)
{
    Configuracion opciones;
    Configuracion* anterior = g_Configuracion;
    g_Configuracion = &opciones;
    opciones.caras3D = false;
    ModeloCara3D cabeza;
    EXPECT_EQ(cabeza.Carga("COMANDO.ABI", "DATA\\ANIMS\\ABI\\"), 0);
    EXPECT_TRUE(cabeza.IsValido());
    EXPECT_FALSE(cabeza.IsConCabeza());
    EXPECT_FALSE(cabeza.GetTablas().IsConTablas());
    EXPECT_FALSE(cabeza.AplicaAspecto(0));
    EXPECT_EQ(cabeza.BuscaSecuencia("HABLA"), -1);
    EXPECT_EQ(cabeza.Pinta(1.0f), nullptr);
    g_Configuracion = anterior;
}
