// The order dispatcher: delivery at once outside a network game (traced while input is recorded),
// the turn's queue in a network game, the network form of every parameter kind, and a peer's
// message that is cut, damaged or made up.
#include "Juego/Ordenes/DespachadorOrdenes.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "EngineGrafico/Grafico2D/BufferBytes.h"
#include "Juego/Bichos/Plantilla.h"
#include "Juego/Bichos/SeleccionPersonajes.h"
#include "Juego/Bichos/ServiciosBicho.h"
#include "Juego/Ordenes/MundoOrdenesPrueba.h"
#include "Juego/Vistas/ColaPeticionesVista.h"

namespace {

using prueba_ordenes::MundoOrdenes;
using Bytes = std::vector<uint8_t>;

Bytes BytesDe(const BufferBytes& b) { return Bytes(b.GetDatos(), b.GetDatos() + b.GetLongitud()); }

void Anade(Bytes& b, std::initializer_list<uint8_t> v) { b.insert(b.end(), v); }
void AnadeEntero(Bytes& b, int32_t v)
{
    for (int i = 0; i < 4; ++i) b.push_back(uint8_t(uint32_t(v) >> (8 * i)));
}
void AnadeReal(Bytes& b, float f)
{
    int32_t v;
    std::memcpy(&v, &f, 4);
    AnadeEntero(b, v);
}

class Despachador : public MundoOrdenes {
protected:
    Bytes Codifica(Bicho* bicho, const Orden& orden)
    {
        std::unique_ptr<BufferBytes> b = despachador.CodificaOrden(bicho, orden);
        EXPECT_NE(b, nullptr);
        return b ? BytesDe(*b) : Bytes();
    }
    // Decodes one order from the bytes; false when refused.
    bool Decodifica(const Bytes& bytes, Bicho*& bicho, std::unique_ptr<Orden>& orden, uint32_t* leidos = nullptr)
    {
        BufferBytes b;
        b.Asigna(uint32_t(bytes.size()), const_cast<uint8_t*>(bytes.data()), BufferBytes::PRESTADO);
        const bool bien = despachador.DecodificaOrden(b, bicho, orden);
        if (leidos) *leidos = b.GetCursor();
        return bien;
    }
    Orden Nueva(int32_t tipo, int32_t correr = 0, int32_t jugador = 0)
    {
        Orden o;
        o.SetTipo(tipo);
        o.correr = correr;
        o.jugador = jugador;
        return o;
    }

    DespachadorOrdenes despachador;
};

TEST_F(Despachador, InicializaCompruebaLaTabla)
{
    EXPECT_FALSE(despachador.IsInicializado());
    EXPECT_EQ(despachador.Inicializa(), 0);
    EXPECT_TRUE(despachador.IsInicializado());
    EXPECT_FALSE(despachador.IsEnRed());
    despachador.Libera();
    EXPECT_FALSE(despachador.IsInicializado());
}

TEST_F(Despachador, VeteAPuntoDeAEsDeVeintinueveBytes)
{
    Orden o = Nueva(V_VETE_A_PUNTO, 1, 0);
    o.Get<ParametrosPunto>()->pos = {12.5f, -3.0f, 0.75f, GetPoligono(1, 2)};
    Bytes esperado;
    Anade(esperado, {0x41, 0x00, 0x14, 0x00, 0x01, 0, 0, 0, 0});
    AnadeReal(esperado, 12.5f);
    AnadeReal(esperado, -3.0f);
    AnadeReal(esperado, 0.75f);
    AnadeEntero(esperado, 2);  // the polygon's number in its scene
    AnadeEntero(esperado, 1);  // the scene
    const Bytes codificada = Codifica(GetBicho("A"), o);
    EXPECT_EQ(codificada.size(), 29u);
    EXPECT_EQ(codificada, esperado);
}

TEST_F(Despachador, UnaPosicionSinPoligonoViajaComoMenosUnoYMenos4947)
{
    Orden o = Nueva(V_VETE_A_PUNTO);
    o.Get<ParametrosPunto>()->pos = {1, 2, 3, nullptr};
    const Bytes b = Codifica(GetBicho("A"), o);
    ASSERT_EQ(b.size(), 29u);
    int32_t numero, escena;
    std::memcpy(&numero, &b[21], 4);
    std::memcpy(&escena, &b[25], 4);
    EXPECT_EQ(numero, -1);
    EXPECT_EQ(escena, -4947);
    Bicho* bicho = nullptr;
    std::unique_ptr<Orden> leida;
    ASSERT_TRUE(Decodifica(b, bicho, leida));
    EXPECT_EQ(bicho, GetBicho("A"));
    EXPECT_EQ(leida->Get<ParametrosPunto>()->pos, (PosMundo{1, 2, 3, nullptr}));
}

TEST_F(Despachador, SalDeFachadaLlevaElPuntoSinPoligono)
{
    Orden sal = Nueva(V_SAL_DE_FACHADA), mueve = Nueva(V_MUEVETE_POR_PARED);
    *sal.Get<ParametrosMoverFachada>() = {GetFachada(41), Pos(5, 0, 1)};
    *mueve.Get<ParametrosMoverFachada>() = {GetFachada(41), Pos(5, 0, 1)};
    const size_t cabecera = 2 + 2 + 1 + 4;  // "A", type, run byte, player
    EXPECT_EQ(Codifica(GetBicho("A"), sal).size() - cabecera, 16u);
    EXPECT_EQ(Codifica(GetBicho("A"), mueve).size() - cabecera, 24u);
    Bicho* bicho = nullptr;
    std::unique_ptr<Orden> leida;
    ASSERT_TRUE(Decodifica(Codifica(GetBicho("A"), sal), bicho, leida));
    const ParametrosMoverFachada* p = leida->Get<ParametrosMoverFachada>();
    EXPECT_EQ(p->fachada, GetFachada(41));
    EXPECT_EQ(p->pos, (PosMundo{5, 5.25f, -5, nullptr})) << "the point comes back without its polygon";
}

TEST_F(Despachador, AbreInventarioSinBichoViajaConPresenciaCero)
{
    Orden o = Nueva(V_ABRE_INVENTARIO);
    const Bytes b = Codifica(GetBicho("A"), o);
    ASSERT_EQ(b.size(), 10u);
    EXPECT_EQ(b.back(), 0) << "presence byte 0";
    Bicho* bicho = nullptr;
    std::unique_ptr<Orden> leida;
    ASSERT_TRUE(Decodifica(b, bicho, leida));
    EXPECT_EQ(leida->Get<ParametrosBicho>()->bicho, nullptr);
    // Any other type of the kind carries its bicho, even a missing one.
    Orden acuchilla = Nueva(V_ACUCHILLA);
    EXPECT_EQ(Codifica(GetBicho("A"), acuchilla)[9], 1);
}

// One order of each kind with every field set comes back field by field.
TEST_F(Despachador, CadaTipoDeParametrosVaYVuelve)
{
    auto pos = [this](float x, int e, int p) { return Pos(x, e, p); };
    const std::vector<std::pair<int32_t, std::function<void(Orden&)>>> casos = {
        {V_DEJA_DE_IR, [](Orden&) {}},
        {V_VETE_A_PUNTO, [&](Orden& o) { o.Get<ParametrosPunto>()->pos = pos(3.5f, 1, 2); }},
        {V_ACUCHILLA, [&](Orden& o) { o.Get<ParametrosBicho>()->bicho = GetBicho("Boina"); }},
        {V_DISPARA_PISTOLA_A_DUMMY, [&](Orden& o) { o.Get<ParametrosDummy>()->dummy = GetDummy(); }},
        {V_AVANZA_SEGUN_PAD, [](Orden& o) { o.Get<ParametrosDireccion>()->valor = -90; }},
        {V_SALTA_VALLA,
         [&](Orden& o) {
             *o.Get<ParametrosValla>() = {GetBicho("Valla"), 7, pos(1, 0, 1), 200, pos(2, 1, 0)};
         }},
        {V_CENTRA_VENTANA_DRAMATICA,
         [](Orden& o) {
             *o.Get<ParametrosDosValores>() = {-1, 123456};
         }},
        {V_CONDUCE_SEGUN_TECLADO,
         [](Orden& o) {
             for (int i = 0; i < 8; ++i) o.Get<ParametrosTeclas>()->teclas[i] = uint8_t(i * 30 + 1);
         }},
        {V_PEGATE_A_PARED,
         [&](Orden& o) {
             PosMundo p = pos(4, 1, 1);
             *o.Get<ParametrosPared>() = {&p.poligono->tramos[2], p};
         }},
        {V_TREPA_PARED,
         [&](Orden& o) {
             *o.Get<ParametrosFachada>() = {GetFachada(40), pos(1, 0, 0), pos(2, 0, 2)};
         }},
        {V_TREPA_PARED_CON_CABLE,
         [&](Orden& o) {
             *o.Get<ParametrosFachadaCable>() = {pos(1, 0, 0), pos(2, 1, 1), GetFachada(41), GetCable()};
         }},
        {V_TREPA_PARED_CON_VALLA,
         [&](Orden& o) {
             *o.Get<ParametrosFachadaValla>() = {pos(1, 1, 0), pos(2, 0, 1), GetFachada(40), GetBicho("Valla")};
         }},
        {V_ESCALA_MURO,
         [&](Orden& o) {
             *o.Get<ParametrosDosPuntos>() = {pos(6, 0, 2), pos(7, -1, -1)};
         }},
        {V_SUELTA_BICHO_DESDE_JUEGO,
         [&](Orden& o) {
             *o.Get<ParametrosSoltarObjeto>() = {GetBicho("Comando"), GetBicho("Cuchillo")};
         }},
        {V_PASA_OBJETO,
         [&](Orden& o) {
             *o.Get<ParametrosPasarObjeto>() = {GetBicho("Boina"), GetBicho("Comando"), GetBicho("Cuchillo"), 3, 1, 9};
         }},
        {V_COLOCA_OBJETO,
         [&](Orden& o) {
             *o.Get<ParametrosColocarObjeto>() = {GetBicho("Comando"), GetBicho("Cuchillo"), 4, 2, 1};
         }},
        {V_MUEVETE_POR_PARED,
         [&](Orden& o) {
             *o.Get<ParametrosMoverFachada>() = {GetFachada(41), pos(9, 1, 2)};
         }},
        {V_PREGUNTA_A_BICHO, [](Orden& o) { o.Get<ParametrosPregunta>()->valor = 0x434F4D45; }},
        {V_NARCOTIZA_DESDE_INVENTARIO,
         [&](Orden& o) {
             *o.Get<ParametrosDosBichos>() = {GetBicho("Cuchillo"), GetBicho("Boina")};
         }},
        {V_DUPLICA_EL_OBJETO,
         [&](Orden& o) {
             *o.Get<ParametrosCasillaMochila>() = {GetCelda(), -5, 77};
         }},
        {V_CARGA_EXPLOSIVO_EN_TRAMPA_CABLE,
         [&](Orden& o) {
             *o.Get<ParametrosTrampa>() = {GetBicho("Cuchillo"), GetBicho("Valla"), pos(8, 0, 0)};
         }},
        {V_LANZA_EVENTO, [](Orden& o) { o.Get<ParametrosEvento>()->valor = 0x46494E31; }},
    };
    std::vector<bool> cubiertos(NUM_TIPOS_PARAMETROS, false);
    for (const auto& [tipo, llena] : casos) {
        Orden o = Nueva(tipo, tipo % 2, tipo % 3);
        llena(o);
        cubiertos[size_t(o.GetTipoParametros())] = true;
        const Bytes b = Codifica(GetBicho("Comando"), o);
        Bicho* bicho = nullptr;
        std::unique_ptr<Orden> leida;
        uint32_t leidos = 0;
        ASSERT_TRUE(Decodifica(b, bicho, leida, &leidos)) << TablaTiposOrden[tipo].nombre;
        EXPECT_EQ(leidos, b.size()) << TablaTiposOrden[tipo].nombre;
        EXPECT_EQ(bicho, GetBicho("Comando"));
        EXPECT_EQ(leida->tipo, o.tipo);
        EXPECT_EQ(leida->correr, o.correr);
        EXPECT_EQ(leida->jugador, o.jugador);
        EXPECT_TRUE(leida->parametros == o.parametros) << TablaTiposOrden[tipo].nombre;
    }
    for (int32_t k = 0; k < NUM_TIPOS_PARAMETROS; ++k) {
        if (k != PARAM_TRES_VALORES) {
            EXPECT_TRUE(cubiertos[size_t(k)]) << "kind " << k;
        }
    }
}

TEST_F(Despachador, LosNombresLargosHacenCrecerElBuffer)
{
    Orden o = Nueva(V_PASA_OBJETO);
    *o.Get<ParametrosPasarObjeto>() = {GetBicho("UnNombreDeTreintaYUnCaracteres1"),
                                       GetBicho("OtroNombreDeTreintaYUnCaracter2"),
                                       GetBicho("UnNombreDeTreintaYUnCaracteres1"),
                                       1,
                                       2,
                                       3};
    const Bytes b = Codifica(GetBicho("OtroNombreDeTreintaYUnCaracter2"), o);
    EXPECT_EQ(b.size(), 32u + 2 + 1 + 4 + 3 * 32 + 4 + 4 + 1);
    EXPECT_GT(b.size(), size_t(DespachadorOrdenes::CAPACIDAD_MENSAJE));
    Bicho* bicho = nullptr;
    std::unique_ptr<Orden> leida;
    ASSERT_TRUE(Decodifica(b, bicho, leida));
    EXPECT_TRUE(leida->parametros == o.parametros);
}

TEST_F(Despachador, FueraDeRedSeEntregaEnElActoYNoSeEncola)
{
    despachador.Inicializa(false);
    Orden o = Nueva(V_VETE_A_PUNTO, 1);
    o.Get<ParametrosPunto>()->pos = Pos(2, 0, 1);
    EXPECT_EQ(despachador.EnviaOrden(GetBicho("Comando"), o), 0);
    EXPECT_EQ(despachador.GetNumPendientes(), 0);
    EXPECT_EQ(despachador.GetBytesPendientes(), 0);
    ASSERT_EQ(recibidas.size(), 1u);
    EXPECT_EQ(recibidas[0].bicho, GetBicho("Comando"));
    EXPECT_EQ(recibidas[0].orden.tipo, V_VETE_A_PUNTO);
    EXPECT_TRUE(recibidas[0].orden.parametros == o.parametros);
    EXPECT_TRUE(servicios.lineas.empty()) << "nothing is traced while input is neither recorded nor played";

    servicios.grabando = true;
    despachador.EnviaOrden(GetBicho("Boina"), o);
    ASSERT_EQ(servicios.lineas.size(), 3u);
    EXPECT_EQ(servicios.lineas[0], "ORDEN: ");
    EXPECT_EQ(servicios.lineas[1], "Boina V_VETE_A_PUNTO correr 1 jugador 0");
    EXPECT_EQ(servicios.lineas[2], "\r\n");
    EXPECT_EQ(recibidas.size(), 2u);
}

TEST_F(Despachador, EnRedLasOrdenesEsperanAlTurnoYLleganEnOrden)
{
    despachador.Inicializa(true);
    Orden a = Nueva(V_VETE_A_PUNTO), b = Nueva(V_ACUCHILLA, 1, 2);
    a.Get<ParametrosPunto>()->pos = Pos(1, 0, 0);
    b.Get<ParametrosBicho>()->bicho = GetBicho("Boina");
    const int32_t tamanoA = despachador.EnviaOrden(GetBicho("Comando"), a);
    const int32_t tamanoB = despachador.EnviaOrden(GetBicho("A"), b);
    EXPECT_EQ(tamanoA, 8 + 2 + 1 + 4 + 20);
    EXPECT_EQ(tamanoB, 2 + 2 + 1 + 4 + 1 + 6);
    EXPECT_TRUE(recibidas.empty()) << "nothing is delivered before the turn";
    EXPECT_EQ(despachador.GetNumPendientes(), 2);
    EXPECT_EQ(despachador.GetBytesPendientes(), tamanoA + tamanoB);

    // The turn's message, sized beforehand.
    BufferBytes mensaje;
    mensaje.Asigna(uint32_t(despachador.GetBytesPendientes()), nullptr, BufferBytes::RESERVA);
    const int32_t cuenta = despachador.GetNumPendientes();
    despachador.VuelcaOrdenes(mensaje);
    EXPECT_FALSE(mensaje.IsError());
    EXPECT_EQ(despachador.GetNumPendientes(), 0);
    EXPECT_EQ(despachador.GetBytesPendientes(), 0);

    BufferBytes recibido;
    recibido.Asigna(mensaje.GetLongitud(), const_cast<uint8_t*>(mensaje.GetDatos()), BufferBytes::PRESTADO);
    EXPECT_EQ(despachador.AplicaOrdenesRecibidas(recibido, cuenta), 2);
    ASSERT_EQ(recibidas.size(), 2u);
    EXPECT_EQ(recibidas[0].bicho, GetBicho("Comando"));
    EXPECT_EQ(recibidas[0].orden.tipo, V_VETE_A_PUNTO);
    EXPECT_EQ(recibidas[1].bicho, GetBicho("A"));
    EXPECT_EQ(recibidas[1].orden.tipo, V_ACUCHILLA);
    EXPECT_EQ(recibidas[1].orden.jugador, 2);
    EXPECT_EQ(recibidas[1].orden.Get<ParametrosBicho>()->bicho, GetBicho("Boina"));
}

// ---- A peer's message ----

class DespachadorRecibe : public Despachador {
protected:
    // Applies the bytes as a message of `cuenta` orders.
    int32_t Aplica(const Bytes& bytes, int32_t cuenta)
    {
        BufferBytes b;
        b.Asigna(uint32_t(bytes.size()), const_cast<uint8_t*>(bytes.data()), BufferBytes::PRESTADO);
        return despachador.AplicaOrdenesRecibidas(b, cuenta);
    }
    Bytes VeteAPunto(const char* bicho, PosMundo p)
    {
        Orden o = Nueva(V_VETE_A_PUNTO);
        o.Get<ParametrosPunto>()->pos = p;
        std::unique_ptr<BufferBytes> b = despachador.CodificaOrden(GetBicho(bicho), o);
        return BytesDe(*b);
    }
};

TEST_F(DespachadorRecibe, UnMensajeCortadoNoEntregaLaOrdenCortada)
{
    const Bytes entera = VeteAPunto("Comando", Pos(1, 0, 1));
    for (size_t n = 0; n < entera.size(); ++n) {
        const Bytes cortada(entera.begin(), entera.begin() + long(n));
        Bicho* bicho = nullptr;
        std::unique_ptr<Orden> orden;
        EXPECT_FALSE(Decodifica(cortada, bicho, orden)) << n << " bytes";
        EXPECT_EQ(orden, nullptr);
    }
    Bytes dos = entera;
    dos.insert(dos.end(), entera.begin(), entera.end() - 1);
    EXPECT_EQ(Aplica(dos, 2), 1);
    EXPECT_EQ(recibidas.size(), 1u);
}

TEST_F(DespachadorRecibe, LaCuentaDeOrdenesSeCompruebaConLosBytes)
{
    const Bytes una = VeteAPunto("Comando", Pos(1, 0, 1));
    EXPECT_EQ(Aplica(una, 1000000), -1);
    EXPECT_EQ(Aplica(una, -1), -1);
    EXPECT_TRUE(recibidas.empty());
    EXPECT_EQ(Aplica(una, 0), 0);
    EXPECT_EQ(Aplica(una, 1), 1);
}

TEST_F(DespachadorRecibe, TiposYNombresFueraDeRangoSeRechazan)
{
    struct Caso {
        const char* que;
        Bytes bytes;
    };
    Bytes tipo348, tipoMaximo, nombreLargo, sinTerminar;
    Anade(tipo348, {'A', 0, 0x5C, 0x01, 0, 0, 0, 0, 0});
    Anade(tipoMaximo, {'A', 0, 0xFF, 0xFF, 0, 0, 0, 0, 0});
    nombreLargo.assign(32, 'x');
    Anade(nombreLargo, {0, 0x15, 0, 0, 0, 0, 0, 0});  // V_DEJA_DE_IR for a 32-character name
    Anade(sinTerminar, {'A', 'B', 'C'});
    for (const Caso& c : {Caso{"type 348", tipo348}, Caso{"type 65535", tipoMaximo},
                          Caso{"a 32-character name", nombreLargo}, Caso{"an unterminated name", sinTerminar}}) {
        Bicho* bicho = nullptr;
        std::unique_ptr<Orden> orden;
        EXPECT_FALSE(Decodifica(c.bytes, bicho, orden)) << c.que;
        EXPECT_LE(Aplica(c.bytes, 1), 0) << c.que;
    }
    EXPECT_TRUE(recibidas.empty());
}

TEST_F(DespachadorRecibe, UnDestinoDesconocidoSeLeeEnteroYSeDescarta)
{
    Bytes mensaje = VeteAPunto("Comando", Pos(1, 0, 1));
    mensaje[0] = 'X';  // "Xomando": nobody
    const Bytes segunda = VeteAPunto("Boina", Pos(2, 1, 0));
    mensaje.insert(mensaje.end(), segunda.begin(), segunda.end());
    EXPECT_EQ(Aplica(mensaje, 2), 2);
    ASSERT_EQ(recibidas.size(), 1u);
    EXPECT_EQ(recibidas[0].bicho, GetBicho("Boina"));
    EXPECT_EQ(recibidas[0].orden.Get<ParametrosPunto>()->pos, Pos(2, 1, 0));
}

TEST_F(DespachadorRecibe, PoligonosYTramosFueraDeRangoQuedanNulos)
{
    struct Caso {
        int32_t numero, escena;
    };
    for (const Caso& c :
         {Caso{3, 0}, Caso{-2, 0}, Caso{0, 2}, Caso{0, -1}, Caso{-1, 0}, Caso{0, -4947}, Caso{INT32_MIN, INT32_MAX}}) {
        Bytes b = VeteAPunto("Comando", Pos(1, 0, 1));
        b.resize(b.size() - 8);
        AnadeEntero(b, c.numero);
        AnadeEntero(b, c.escena);
        Bicho* bicho = nullptr;
        std::unique_ptr<Orden> orden;
        ASSERT_TRUE(Decodifica(b, bicho, orden));
        EXPECT_EQ(orden->Get<ParametrosPunto>()->pos.poligono, nullptr) << c.numero << " " << c.escena;
    }
    // The wall edge is looked up among the edges of the order's own polygon: 4 edges, 0 to 3.
    for (int32_t i : {-1, 4, 1000}) {
        Orden o = Nueva(V_PEGATE_A_PARED);
        o.Get<ParametrosPared>()->pos = Pos(1, 0, 1);
        Bytes b = Codifica(GetBicho("A"), o);
        b.resize(b.size() - 4);
        AnadeEntero(b, i);
        Bicho* bicho = nullptr;
        std::unique_ptr<Orden> orden;
        ASSERT_TRUE(Decodifica(b, bicho, orden));
        EXPECT_EQ(orden->Get<ParametrosPared>()->tramo, nullptr) << i;
        EXPECT_EQ(orden->Get<ParametrosPared>()->pos.poligono, GetPoligono(0, 1));
    }
}

TEST_F(DespachadorRecibe, LosBytesDeLaCasillaNoSeEscribenEnLaMochila)
{
    Orden o = Nueva(V_CREA_CARGADOR);
    *o.Get<ParametrosCasillaMochila>() = {GetCelda(), 1, 2};
    Bytes b = Codifica(GetBicho("Mochilero"), o);
    // The cell's column, row and bytes as a peer might send them.
    const size_t celda = b.size() - 8 - 10;
    for (size_t i = 0; i < 10; ++i) b[celda + i] = 0x7F;
    Bicho* bicho = nullptr;
    std::unique_ptr<Orden> orden;
    ASSERT_TRUE(Decodifica(b, bicho, orden));
    EXPECT_EQ(orden->Get<ParametrosCasillaMochila>()->celda, GetCelda());
    EXPECT_EQ(GetCelda()->columna, 2);
    EXPECT_EQ(GetCelda()->fila, 1);
    EXPECT_EQ(GetCelda()->girado, 0);
    EXPECT_EQ(GetCelda()->levantado, 0);
    // An item that is carried by nobody: the bytes are still read, and the cell stays null.
    GetBicho("Cuchillo")->PonPortador(nullptr);
    ASSERT_TRUE(Decodifica(b, bicho, orden));
    EXPECT_EQ(orden->Get<ParametrosCasillaMochila>()->celda, nullptr);
    EXPECT_EQ(orden->Get<ParametrosCasillaMochila>()->valor2, 2);
}

class SinMando : public CaraEntornoPeticiones {
public:
    bool IsComandoLocal(const Bicho* bicho) override { return bicho != prohibido; }
    const Bicho* prohibido = nullptr;
};

TEST_F(DespachadorRecibe, SoloSeEntreganOrdenesDeQuienMandaYNuncaUnEvento)
{
    SinMando entorno;
    entorno.prohibido = GetBicho("Boina");
    ColaPeticionesVista::Entorno = &entorno;
    Bytes mensaje = VeteAPunto("Boina", Pos(1, 0, 1));
    const Bytes propia = VeteAPunto("Comando", Pos(1, 0, 1));
    Orden evento = Nueva(V_LANZA_EVENTO);
    evento.Get<ParametrosEvento>()->valor = 7;
    const Bytes delEvento = Codifica(GetBicho("Comando"), evento);
    mensaje.insert(mensaje.end(), propia.begin(), propia.end());
    mensaje.insert(mensaje.end(), delEvento.begin(), delEvento.end());
    EXPECT_EQ(Aplica(mensaje, 3), 3) << "all three are read whole";
    ColaPeticionesVista::Entorno = nullptr;
    ASSERT_EQ(recibidas.size(), 1u);
    EXPECT_EQ(recibidas[0].bicho, GetBicho("Comando"));
    EXPECT_EQ(recibidas[0].orden.tipo, V_VETE_A_PUNTO);
}

// The owners of a shared game: the commando is player 7's.
class DuenosPrueba : public DuenosPersonajesSeleccion {
public:
    int32_t GetJugadorDeComando(const char* nombre) const override
    {
        return std::strcmp(nombre, "COMANDO") == 0 ? 7 : -1;
    }
    void SetJugadorDeComando(const char*, int32_t) override {}
    int32_t GetLadoLocal() const override { return 0; }
    bool IsTodosPersonajes() const override { return false; }
};
Bicho* s_comando = nullptr;
bool ConDuenos() { return true; }

// Every machine asks the same of a received order: whether its own player owns the character.
TEST_F(DespachadorRecibe, EnRedSoloElDuenoDeUnPersonajeLoManda)
{
    despachador.Inicializa(true);
    s_comando = GetBicho("Comando");
    RellenaPlantilla([](const char* n, int32_t) { return std::strcmp(n, "COMANDO") == 0 ? s_comando : nullptr; });
    DuenosPrueba duenos;
    PonDuenosPersonajesSeleccion(&duenos);
    PonDuenosPersonajes(&ConDuenos);
    struct Caso {
        const char* bicho;
        int32_t jugador;
        bool entregada;
    };
    for (const Caso c : {Caso{"Comando", 7, true}, Caso{"Comando", 8, false}, Caso{"Boina", 8, true}}) {
        recibidas.clear();
        Orden o = Nueva(V_VETE_A_PUNTO, 0, c.jugador);
        o.Get<ParametrosPunto>()->pos = Pos(1, 0, 1);
        std::unique_ptr<BufferBytes> b = despachador.CodificaOrden(GetBicho(c.bicho), o);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(Aplica(BytesDe(*b), 1), 1);
        EXPECT_EQ(recibidas.size(), c.entregada ? 1u : 0u) << c.bicho << " of player " << c.jugador;
    }
    PonDuenosPersonajes(nullptr);
    PonDuenosPersonajesSeleccion(nullptr);
    VaciaPlantilla();
}

}  // namespace
