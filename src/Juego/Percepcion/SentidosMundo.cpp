#include "Juego/Percepcion/SentidosMundo.h"

#include <new>

#include "base/RegistroCaras.h"

namespace {
CaraMundoSentidos s_sinMundo;
CaraMundoSentidos* s_cara = &s_sinMundo;
bool HayCara() { return s_cara != &s_sinMundo; }
const AltaGrupoCara ALTA_SENTIDOS{"CaraMundoSentidos", "the noises and scents the senses perceive", "the world",
                                  &HayCara};
}  // namespace

void PonCaraMundoSentidos(CaraMundoSentidos* cara) { s_cara = cara != nullptr ? cara : &s_sinMundo; }

CaraMundoSentidos& GetCaraMundoSentidos() { return *s_cara; }

FuenteOlor* ListaOlores::Anade(const Vector3D& posicion, PoligonoMapa* poligono, Bicho* bicho, const void* origen)
{
    auto* fuente = new (std::nothrow) FuenteOlor{posicion, poligono, bicho, origen};
    if (fuente != nullptr && !fuentes.Anade(fuente)) {
        delete fuente;
        return nullptr;
    }
    return fuente;
}

bool ListaOlores::Quita(FuenteOlor* fuente)
{
    NodoAnillo* nodo = fuente != nullptr ? fuentes.BuscaValor(fuente) : nullptr;
    if (nodo == nullptr) return false;
    CIteradorLista<FuenteOlor*> it;
    for (it.Inicia(&fuentes, true); !it.IsFinal(); it.Avanza())
        if (it.Actual() == fuente) {
            it.BorraActual();
            GetCaraMundoSentidos().OlvidaOlor(fuente);
            delete fuente;
            return true;
        }
    return false;
}

int32_t ListaOlores::QuitaDe(const void* origen)
{
    if (origen == nullptr) return 0;
    int32_t n = 0;
    CIteradorLista<FuenteOlor*> it;
    for (it.Inicia(&fuentes, true); !it.IsFinal();) {
        FuenteOlor* f = it.Actual();
        if (f == nullptr || f->origen != origen) {
            it.Avanza();
            continue;
        }
        it.BorraActual();
        GetCaraMundoSentidos().OlvidaOlor(f);
        delete f;
        ++n;
    }
    return n;
}
