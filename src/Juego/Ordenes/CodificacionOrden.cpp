// The network form of an order: each field written in order, little-endian, and read back the
// same way into a fresh record. Every read is checked against the bytes left, so that a message
// cut short or made up by a peer is refused rather than read past its end.
#include <cstring>
#include <type_traits>

#include "EngineGrafico/Grafico2D/BufferBytes.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/EntidadesMundo.h"
#include "Juego/Bichos/Objetos/Mochila.h"
#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/Geometria/ListaGeometriasEscenario.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Mundo/CarasMiembrosMundo.h"
#include "Juego/Mundo/Mundo.h"
#include "Juego/Ordenes/DespachadorOrdenes.h"

namespace {

constexpr uint32_t kLongitudNombre = TAM_NOMBRE_ENTIDAD - 1;

// ---- Writing ----

class Escritor {
public:
    Escritor(BufferBytes& b, Mundo* m) : buffer(b), mundo(m) {}

    void Byte(uint8_t v) { Escribe(&v, 1); }
    void Entero16(uint16_t v)
    {
        const uint8_t b[2] = {uint8_t(v), uint8_t(v >> 8)};
        Escribe(b, 2);
    }
    void Entero(int32_t valor)
    {
        const auto v = uint32_t(valor);
        const uint8_t b[4] = {uint8_t(v), uint8_t(v >> 8), uint8_t(v >> 16), uint8_t(v >> 24)};
        Escribe(b, 4);
    }
    void Real(float f)
    {
        uint32_t v;
        std::memcpy(&v, &f, 4);
        Entero(int32_t(v));
    }
    // A name of at most 31 characters (longer ones cannot name anything in the world).
    void Nombre(const char* texto)
    {
        const char* t = texto ? texto : "";
        const size_t n = strnlen(t, kLongitudNombre);
        Escribe(t, uint32_t(n));
        Byte(0);
    }
    void BichoRef(const Bicho* b) { Nombre(b ? b->GetNombre() : ""); }
    void DummyRef(const Dummy* d)
    {
        InterfazEntidadesMundo* e = mundo ? mundo->GetEntidades() : nullptr;
        BichoRef(d && e ? e->GetDueno(d) : nullptr);
    }
    void FachadaRef(const DescripcionFachada* d)
    {
        CaraObjetosMundo* cara = GetCaraObjetosMundo();
        Entero(d && cara ? cara->GetIdFachada(d) : -1);
    }
    void CableRef(const Cable* c)
    {
        CaraObjetosMundo* cara = GetCaraObjetosMundo();
        Nombre(c && cara ? cara->GetNombreCable(c) : "");
    }
    void Punto(const PosMundo& p)
    {
        Real(p.x);
        Real(p.y);
        Real(p.z);
    }
    void Posicion(const PosMundo& p)
    {
        Punto(p);
        int32_t numero = DespachadorOrdenes::POLIGONO_NULO, escena = DespachadorOrdenes::ESCENA_NULA;
        const int32_t indiceEscena = p.poligono && p.poligono->geometria && mundo && mundo->Gestores().GetGeometrias()
                                         ? mundo->Gestores().GetGeometrias()->GetIndice(p.poligono->geometria)
                                         : -1;
        if (indiceEscena >= 0) {
            numero = p.poligono->indice;
            escena = indiceEscena;
        }
        Entero(numero);
        Entero(escena);
    }
    // The edge's place among the edges of its own polygon; -1 for none.
    void TramoRef(const TramoPoligono* t)
    {
        const PoligonoMapa* p = t ? t->poligono : nullptr;
        const bool dentro = p && p->tramos && t >= p->tramos && t < p->tramos + p->numTramos;
        Entero(dentro ? int32_t(t - p->tramos) : -1);
    }

    bool IsError() const { return error; }

private:
    void Escribe(const void* datos, uint32_t n)
    {
        if (n == 0 || error) return;
        const uint32_t antes = buffer.GetCursor();
        if (buffer.Escribe(datos, n) != antes + n) error = true;
    }

    BufferBytes& buffer;
    Mundo* mundo;
    bool error = false;
};

struct CodificaParametros {
    Escritor& e;
    const Orden& orden;
    int32_t variante;

    void operator()(const ParametrosNinguno&) const {}
    void operator()(const ParametrosPunto& p) const
    {
        if (variante == VARIANTE_POSICION_SIN_POLIGONO)
            e.Punto(p.pos);
        else
            e.Posicion(p.pos);
    }
    void operator()(const ParametrosBicho& p) const
    {
        const uint8_t presente = p.bicho != nullptr || variante != VARIANTE_BICHO_OPCIONAL ? 1 : 0;
        e.Byte(presente);
        if (presente) e.BichoRef(p.bicho);
    }
    void operator()(const ParametrosDummy& p) const { e.DummyRef(p.dummy); }
    void operator()(const ParametrosDireccion& p) const { e.Entero(p.valor); }
    // The fence jump travels like the other kinds: the fence by name, its bytes as they are and
    // the two positions.
    void operator()(const ParametrosValla& p) const
    {
        e.BichoRef(p.valla);
        e.Byte(p.datoA);
        e.Posicion(p.posA);
        e.Byte(p.datoB);
        e.Posicion(p.posB);
    }
    void operator()(const ParametrosDosValores& p) const
    {
        e.Entero(p.valor1);
        e.Entero(p.valor2);
    }
    void operator()(const ParametrosTeclas& p) const
    {
        for (uint8_t t : p.teclas) e.Byte(t);
    }
    void operator()(const ParametrosPared& p) const
    {
        e.Posicion(p.pos);
        e.TramoRef(p.tramo);
    }
    void operator()(const ParametrosFachada& p) const
    {
        e.Posicion(p.posA);
        e.Posicion(p.posB);
        e.FachadaRef(p.fachada);
    }
    void operator()(const ParametrosFachadaCable& p) const
    {
        e.Posicion(p.posA);
        e.Posicion(p.posB);
        e.FachadaRef(p.fachada);
        e.CableRef(p.cable);
    }
    void operator()(const ParametrosFachadaValla& p) const
    {
        e.Posicion(p.posA);
        e.Posicion(p.posB);
        e.FachadaRef(p.fachada);
        e.BichoRef(p.valla);
    }
    void operator()(const ParametrosDosPuntos& p) const
    {
        e.Posicion(p.posA);
        e.Posicion(p.posB);
    }
    void operator()(const ParametrosSoltarObjeto& p) const
    {
        e.BichoRef(p.portador);
        e.BichoRef(p.objeto);
    }
    void operator()(const ParametrosPasarObjeto& p) const
    {
        e.BichoRef(p.receptor);
        e.BichoRef(p.dador);
        e.BichoRef(p.objeto);
        e.Entero(p.columna);
        e.Entero(p.fila);
        e.Byte(p.dato);
    }
    void operator()(const ParametrosColocarObjeto& p) const
    {
        e.BichoRef(p.personaje);
        e.BichoRef(p.objeto);
        e.Entero(p.columna);
        e.Entero(p.fila);
        e.Byte(p.dato);
    }
    void operator()(const ParametrosMoverFachada& p) const
    {
        e.FachadaRef(p.fachada);
        if (variante == VARIANTE_POSICION_SIN_POLIGONO)
            e.Punto(p.pos);
        else
            e.Posicion(p.pos);
    }
    void operator()(const ParametrosPregunta& p) const { e.Entero(p.valor); }
    void operator()(const ParametrosDosBichos& p) const
    {
        e.BichoRef(p.bichoA);
        e.BichoRef(p.bichoB);
    }
    void operator()(const ParametrosCasillaMochila& p) const
    {
        const CeldaMochila vacia;
        const CeldaMochila& c = p.celda ? *p.celda : vacia;
        e.BichoRef(c.objeto);
        e.Entero(c.columna);
        e.Entero(c.fila);
        e.Byte(c.girado);
        e.Byte(c.levantado);
        e.Entero(p.valor1);
        e.Entero(p.valor2);
    }
    void operator()(const ParametrosTrampa& p) const
    {
        e.BichoRef(p.objeto);
        e.BichoRef(p.objetivo);
        e.Posicion(p.pos);
    }
    void operator()(const ParametrosTresValores& p) const
    {
        for (int32_t v : p.valores) e.Entero(v);
    }
    void operator()(const ParametrosEvento& p) const { e.Entero(p.valor); }
};

// ---- Reading ----

class Lector {
public:
    Lector(BufferBytes& b, Mundo* m) : buffer(b), mundo(m) {}

    uint8_t Byte()
    {
        const uint8_t* p = Lee(1);
        return p ? p[0] : 0;
    }
    uint16_t Entero16()
    {
        const uint8_t* p = Lee(2);
        return p ? uint16_t(p[0] | p[1] << 8) : 0;
    }
    int32_t Entero()
    {
        const uint8_t* p = Lee(4);
        if (!p) return 0;
        return int32_t(uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24);
    }
    float Real()
    {
        const auto v = uint32_t(Entero());
        float f;
        std::memcpy(&f, &v, 4);
        return f;
    }
    // A zero-terminated name; one longer than 31 characters is refused, not cut.
    const char* Nombre()
    {
        if (error) return "";
        // At the end of the buffer the read answers the end without a text: the order is cut.
        const uint8_t* p = buffer.Lee(0);
        if (!p || p == buffer.GetDatos() + buffer.GetTamano() ||
            std::strlen(reinterpret_cast<const char*>(p)) > kLongitudNombre) {
            error = true;
            return "";
        }
        return reinterpret_cast<const char*>(p);
    }
    Bicho* BichoRef()
    {
        const char* n = Nombre();
        return !error && n[0] && mundo ? mundo->BuscaBicho(n) : nullptr;
    }
    Dummy* DummyRef()
    {
        const char* n = Nombre();
        return !error && n[0] && mundo ? mundo->BuscaDummyPorNombre(n) : nullptr;
    }
    DescripcionFachada* FachadaRef()
    {
        const int32_t id = Entero();
        return !error && id >= 0 && mundo ? mundo->BuscaDescripcionFachada(id) : nullptr;
    }
    Cable* CableRef()
    {
        const char* n = Nombre();
        return !error && n[0] && mundo ? mundo->BuscaCable(n) : nullptr;
    }
    void Punto(PosMundo& p)
    {
        p.x = Real();
        p.y = Real();
        p.z = Real();
    }
    void Posicion(PosMundo& p)
    {
        Punto(p);
        const int32_t numero = Entero();
        const int32_t escena = Entero();
        p.poligono = error ? nullptr : BuscaPoligono(escena, numero);
    }
    // The edge at that place among the edges of the polygon decoded with the order's position.
    TramoPoligono* TramoRef(const PoligonoMapa* poligono)
    {
        const int32_t i = Entero();
        if (error || !poligono || !poligono->tramos || i < 0 || i >= poligono->numTramos) return nullptr;
        return &poligono->tramos[i];
    }
    // The item's cell in its carrier's backpack. The ten cell bytes sent with it are read and
    // dropped: a peer never writes into a cell.
    CeldaMochila* Celda()
    {
        Bicho* objeto = BichoRef();
        Lee(4 + 4 + 1 + 1);
        if (error || !objeto || !objeto->GetPortador() || !objeto->GetPortador()->GetMochila()) return nullptr;
        return objeto->GetPortador()->GetMochila()->BuscaCelda(objeto);
    }

    bool IsError() const { return error; }

private:
    const uint8_t* Lee(uint32_t n)
    {
        if (error) return nullptr;
        const uint8_t* p = buffer.Lee(n);
        if (!p) error = true;
        return p;
    }
    PoligonoMapa* BuscaPoligono(int32_t escena, int32_t numero) const
    {
        if (numero == DespachadorOrdenes::POLIGONO_NULO && escena == DespachadorOrdenes::ESCENA_NULA) return nullptr;
        if (!mundo || !mundo->Gestores().GetGeometrias() || escena < 0 ||
            escena >= mundo->Gestores().GetGeometrias()->GetNumGeometrias())
            return nullptr;
        GeometriaEscenario* g = mundo->Gestores().GetGeometrias()->GetGeometria(escena);
        if (!g || numero < 0 || uint32_t(numero) >= g->GetNumPoligonosTotal()) return nullptr;
        return g->GetPoligonoPorIndice(numero);
    }

    BufferBytes& buffer;
    Mundo* mundo;
    bool error = false;
};

struct DecodificaParametros {
    Lector& l;
    int32_t variante;

    void operator()(ParametrosNinguno&) const {}
    void operator()(ParametrosPunto& p) const
    {
        if (variante == VARIANTE_POSICION_SIN_POLIGONO)
            l.Punto(p.pos);
        else
            l.Posicion(p.pos);
    }
    void operator()(ParametrosBicho& p) const
    {
        if (l.Byte() != 0) p.bicho = l.BichoRef();
    }
    void operator()(ParametrosDummy& p) const { p.dummy = l.DummyRef(); }
    void operator()(ParametrosDireccion& p) const { p.valor = l.Entero(); }
    void operator()(ParametrosValla& p) const
    {
        p.valla = l.BichoRef();
        p.datoA = l.Byte();
        l.Posicion(p.posA);
        p.datoB = l.Byte();
        l.Posicion(p.posB);
    }
    void operator()(ParametrosDosValores& p) const
    {
        p.valor1 = l.Entero();
        p.valor2 = l.Entero();
    }
    void operator()(ParametrosTeclas& p) const
    {
        for (uint8_t& t : p.teclas) t = l.Byte();
    }
    void operator()(ParametrosPared& p) const
    {
        l.Posicion(p.pos);
        p.tramo = l.TramoRef(p.pos.poligono);
    }
    void operator()(ParametrosFachada& p) const
    {
        l.Posicion(p.posA);
        l.Posicion(p.posB);
        p.fachada = l.FachadaRef();
    }
    void operator()(ParametrosFachadaCable& p) const
    {
        l.Posicion(p.posA);
        l.Posicion(p.posB);
        p.fachada = l.FachadaRef();
        p.cable = l.CableRef();
    }
    void operator()(ParametrosFachadaValla& p) const
    {
        l.Posicion(p.posA);
        l.Posicion(p.posB);
        p.fachada = l.FachadaRef();
        p.valla = l.BichoRef();
    }
    void operator()(ParametrosDosPuntos& p) const
    {
        l.Posicion(p.posA);
        l.Posicion(p.posB);
    }
    void operator()(ParametrosSoltarObjeto& p) const
    {
        p.portador = l.BichoRef();
        p.objeto = l.BichoRef();
    }
    void operator()(ParametrosPasarObjeto& p) const
    {
        p.receptor = l.BichoRef();
        p.dador = l.BichoRef();
        p.objeto = l.BichoRef();
        p.columna = l.Entero();
        p.fila = l.Entero();
        p.dato = l.Byte();
    }
    void operator()(ParametrosColocarObjeto& p) const
    {
        p.personaje = l.BichoRef();
        p.objeto = l.BichoRef();
        p.columna = l.Entero();
        p.fila = l.Entero();
        p.dato = l.Byte();
    }
    void operator()(ParametrosMoverFachada& p) const
    {
        p.fachada = l.FachadaRef();
        if (variante == VARIANTE_POSICION_SIN_POLIGONO)
            l.Punto(p.pos);
        else
            l.Posicion(p.pos);
    }
    void operator()(ParametrosPregunta& p) const { p.valor = l.Entero(); }
    void operator()(ParametrosDosBichos& p) const
    {
        p.bichoA = l.BichoRef();
        p.bichoB = l.BichoRef();
    }
    void operator()(ParametrosCasillaMochila& p) const
    {
        p.celda = l.Celda();
        p.valor1 = l.Entero();
        p.valor2 = l.Entero();
    }
    void operator()(ParametrosTrampa& p) const
    {
        p.objeto = l.BichoRef();
        p.objetivo = l.BichoRef();
        l.Posicion(p.pos);
    }
    void operator()(ParametrosTresValores& p) const
    {
        for (int32_t& v : p.valores) v = l.Entero();
    }
    void operator()(ParametrosEvento& p) const { p.valor = l.Entero(); }
};

}  // namespace

bool CodificaOrdenEn(BufferBytes& buffer, const Bicho* bicho, const Orden& orden, Mundo* mundo)
{
    const TipoOrden* tipo = GetTipoOrden(orden.tipo);
    if (!tipo) return false;
    Escritor e(buffer, mundo);
    e.BichoRef(bicho);
    e.Entero16(uint16_t(orden.tipo));
    if (tipo->enviaCorrer) e.Byte(uint8_t(orden.correr));
    e.Entero(orden.jugador);
    // A record whose block is not of its type's kind travels with an empty block of that kind.
    const ParametrosOrden vacio = ParametrosVacios(tipo->tipoParametros);
    const ParametrosOrden& bloque = orden.GetTipoParametros() == tipo->tipoParametros ? orden.parametros : vacio;
    std::visit(CodificaParametros{e, orden, tipo->variante}, bloque);
    return !e.IsError();
}

bool DecodificaOrdenDe(BufferBytes& buffer, Bicho*& bicho, Orden& orden, Mundo* mundo)
{
    Lector l(buffer, mundo);
    Bicho* destino = l.BichoRef();
    const int32_t numero = l.Entero16();
    const TipoOrden* tipo = l.IsError() ? nullptr : GetTipoOrden(numero);
    if (!tipo) return false;
    Orden leida;
    leida.SetTipo(numero);
    if (tipo->enviaCorrer) leida.correr = l.Byte();
    leida.jugador = l.Entero();
    std::visit(DecodificaParametros{l, tipo->variante}, leida.parametros);
    if (l.IsError()) return false;
    bicho = destino;
    orden = leida;
    return true;
}
