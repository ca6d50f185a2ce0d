// The senses' "SENTIDOS" block, one routine for both directions: the initialised byte (nothing
// follows when 0), the tag, every field in a fixed order, the tag again. Lists carry their count,
// capacity and growth step, checked against the bytes left before anything is made for them;
// pointers are names or presence bytes; the 52 kind slots are written field by field.
#include <new>

#include "Juego/Bichos/Bicho.h"
#include "Juego/IA/CamposGraba.h"
#include "Juego/IA/Sentidos.h"

namespace {

constexpr char ETIQUETA[4] = {'S', 'E', 'N', 'T'};
// What a saved bicho name and a saved stimulus take at least.
constexpr uint64_t TAM_MINIMO_BICHO = 4;
constexpr uint64_t TAM_MINIMO_ESTIMULO = 64;

class CamposSentidos : public CamposGraba {
public:
    using CamposGraba::CamposGraba;

    // One stimulus record. `otro` travels as a presence byte only: nothing can name it again, so
    // a loaded class-7 stimulus comes back without it.
    CamposSentidos& E(Estimulo& e)
    {
        V(e.tipo, e.clase, e.valor);
        RO(e.objetivo).P(e.posicion).P(e.posiciones[0]).P(e.posiciones[1]);
        R(e.recuerdo.objeto).A(e.recuerdo.datos).P(e.recuerdo.posicion);
        RuidoEstimulo& r = e.ruido;
        V(r.palabra, r.codigo, r.tipo, r.radioCuadrado, r.extra).P(r.posicion).R(r.fuente);
        R(e.EnlaceObjeto());
        uint8_t reservadoExtra = 0;
        V(e.reservado, reservadoExtra);
        bool otro = e.GetOtro() != nullptr;
        Presencia(otro);
        if (!fallo && d == CARGA) {
            e.SetOtro(nullptr);
            Falla(e.tipo < 0 || e.tipo >= NUM_TIPOS_ESTIMULO || e.clase < 0 || e.clase > CLASE_OTRO || e.reservado > 1);
        }
        return *this;
    }

    // Count, capacity and growth of a node-array list; on loading they are checked and the list
    // is made anew with that room. `minimo` is what one element takes at least.
    template <typename T>
    CamposSentidos& Cabecera(ListaEnArray<T>& lista, int32_t& cuenta, uint64_t minimo)
    {
        int32_t capacidad = lista.GetCapacidadElementos(), crecimiento = lista.GetCrecimiento();
        cuenta = lista.GetNumElementos();
        V(cuenta, capacidad, crecimiento);
        if (fallo || d != CARGA) return *this;
        const bool mala = cuenta < 0 || capacidad < cuenta || capacidad > MAX_ELEMENTOS_GUARDADOS || crecimiento < 0 ||
                          crecimiento > MAX_ELEMENTOS_GUARDADOS ||
                          static_cast<uint64_t>(cuenta) * minimo > f->GetRestantes();
        Falla(mala || !lista.Crea(capacidad, crecimiento));
        return *this;
    }

    CamposSentidos& ListaBichos(ListaEnArray<Enlace<Bicho>>& lista)
    {
        int32_t cuenta = 0;
        Cabecera(lista, cuenta, TAM_MINIMO_BICHO);
        if (fallo) return *this;
        if (d == GRABA) {
            for (int32_t n = lista.GetPrimero(); n != ListaEnArray<Enlace<Bicho>>::FIN && !fallo;
                 n = lista.GetSiguiente(n))
                R(lista.Get(n));
            return *this;
        }
        for (int32_t i = 0; i < cuenta && !fallo; ++i) {
            Enlace<Bicho> enlace;
            R(enlace);
            if (!fallo) Falla(lista.Anade(enlace) == ListaEnArray<Enlace<Bicho>>::FIN);
        }
        return *this;
    }

    CamposSentidos& Cuerpos(ListaEnArray<Sentidos::CuerpoVisto>& lista)
    {
        int32_t cuenta = 0;
        Cabecera(lista, cuenta, TAM_MINIMO_BICHO + 1);
        if (fallo) return *this;
        if (d == GRABA) {
            for (int32_t n = lista.GetPrimero(); n != ListaEnArray<Sentidos::CuerpoVisto>::FIN && !fallo;
                 n = lista.GetSiguiente(n))
                R(lista.Get(n).bicho).V(lista.Get(n).atendido);
            return *this;
        }
        for (int32_t i = 0; i < cuenta && !fallo; ++i) {
            Sentidos::CuerpoVisto c;
            R(c.bicho).V(c.atendido);
            if (!fallo) Falla(c.atendido > 1 || lista.Anade(c) == ListaEnArray<Sentidos::CuerpoVisto>::FIN);
        }
        return *this;
    }

    CamposSentidos& Recibidos(ArrayEstimulos& array)
    {
        ListaEnArray<Estimulo>& lista = array.GetLista();
        int32_t cuenta = 0;
        Cabecera(lista, cuenta, TAM_MINIMO_ESTIMULO);
        if (fallo) return *this;
        if (d == GRABA) {
            for (int32_t n = lista.GetPrimero(); n != ListaEnArray<Estimulo>::FIN && !fallo; n = lista.GetSiguiente(n))
                E(lista.Get(n));
            return *this;
        }
        for (int32_t i = 0; i < cuenta && !fallo; ++i) {
            Estimulo e;
            E(e);
            if (!fallo) Falla(!array.Anade(e));
        }
        return *this;
    }

    CamposSentidos& Cola(ColaEstimulos& cola)
    {
        int32_t cuenta = static_cast<int32_t>(cola.GetNumElementos());
        V(cuenta);
        if (fallo) return *this;
        if (d == GRABA) {
            IteradorCola it;
            for (it.Inicia(cola, false); !it.IsFin() && !fallo; it.Siguiente()) E(*it.Actual());
            return *this;
        }
        Falla(cuenta < 0 || static_cast<uint64_t>(cuenta) * TAM_MINIMO_ESTIMULO > f->GetRestantes());
        for (int32_t i = 0; i < cuenta && !fallo; ++i) {
            Estimulo e;
            E(e);
            if (!fallo) Falla(!cola.AnadeAlFinal(e));
        }
        return *this;
    }

    CamposSentidos& Pendientes(ListaPendientes& lista)
    {
        int32_t cuenta = static_cast<int32_t>(lista.GetNumElementos());
        V(cuenta);
        if (fallo) return *this;
        if (d == GRABA) {
            for (const ListaPendientes::Nodo* n = lista.GetPrimero(); n != nullptr && !fallo;
                 n = lista.GetSiguiente(n)) {
                int32_t entrada = n->entrada, hueco = n->hueco;
                V(entrada, hueco);
            }
            return *this;
        }
        Falla(cuenta < 0 || static_cast<uint64_t>(cuenta) * 8 > f->GetRestantes());
        for (int32_t i = 0; i < cuenta && !fallo; ++i) {
            int32_t entrada = 0, hueco = 0;
            V(entrada, hueco);
            if (!fallo) Falla(!lista.Anade(entrada, hueco));
        }
        return *this;
    }
};

}  // namespace

int32_t Sentidos::GrabaCarga(int32_t direccion, FlujoGrabaCarga* flujo)
{
    if (flujo == nullptr) return 1;
    if (direccion == CARGA) {
        Libera();
        Reinicia();
    }
    uint8_t inicio = inicializado;
    if (GrabaCargaValor(direccion, &inicio, flujo) != 0 || inicio > 1) {
        if (direccion == CARGA) Libera();
        return 1;
    }
    if (!inicio) return 0;

    CamposSentidos c(direccion, flujo);
    c.Etiqueta(ETIQUETA);
    c.V(activo).B(dueno);
    c.E(estimulo).E(estimuloEnCurso);
    for (Memoria& m : memoria) c.V(m.habilitado, m.ticksBloqueo);
    c.ListaBichos(pasosVistos).ListaBichos(objetosDosPuntosVistos).ListaBichos(escondrijosVistos);
    c.Cuerpos(cuerposVistos).Cola(cola);
    uint8_t reservado1 = 1, reservado0a = 0, reservado0b = 0, reservado0c = 0, reservado1b = 1;
    int32_t reservadoMenos1 = -1, reservado0 = 0;
    c.V(prioridadMinima, alerta, reservado1, oidoActivo, reservado0a, reservado0b, reservadoMenos1, reservado0,
        reservado0c, frenteNuevo, frenteCambiado, quedanEstimulos, sinFiltroTeatrillo, reservado1b, valorParticipante);
    c.Recibidos(recibidos).R(bichoIgnorado);
    c.Pendientes(pendientes);
    c.V(parpadeo).A(colorCono).V(flagsAlerta);
    c.Falla(!c.fallo && recuerdo.GrabaCarga(direccion, flujo) != 0);
    c.V(modo).RO(objetivoRetrasado).V(ticksRetraso, procesado, ticksBloqueoTotal);
    c.Etiqueta(ETIQUETA);
    if (direccion == CARGA) {
        uint32_t suma = 0;
        for (const Memoria& m : memoria) {
            c.Falla(m.habilitado > 1 || m.ticksBloqueo < 0);
            suma += static_cast<uint32_t>(m.ticksBloqueo);
        }
        // The total is what the slots still have to run; anything else would stop the countdowns
        // early or leave them running on nothing.
        c.Falla(suma != ticksBloqueoTotal || modo < 0 || modo > 2);
        if (c.fallo) {
            Libera();
            Reinicia();
            return 1;
        }
        inicializado = 1;
    }
    return c.fallo ? 1 : 0;
}
