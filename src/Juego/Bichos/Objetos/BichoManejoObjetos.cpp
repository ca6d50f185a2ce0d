// The bicho's own operations over the items it carries: taking, dropping, putting down, handing
// over, and the lookups over what it carries. The item is told of each step through its events,
// the carrier's behaviour of each change of weight.
#include "Juego/Animadores/Animador.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/Compor.h"
#include "Juego/Bichos/ConsultasBicho.h"
#include "Juego/Bichos/Objetos/ComporTraje.h"
#include "Juego/Bichos/Objetos/Mochila.h"
#include "Juego/Bichos/Objetos/ObjetosPortados.h"
#include "Juego/Bichos/Objetos/ReglasObjetos.h"
#include "Juego/Bichos/Plantilla.h"
#include "Juego/Bichos/ServiciosBicho.h"
#include "Juego/Bichos/ObjetoMundo.h"
#include "Juego/Bichos/TablasAliados.h"
#include "Juego/Bichos/AproximacionBicho.h"
#include "Juego/Bichos/ListasMundoEnCurso.h"

namespace {

constexpr int32_t EVENTO_OBJETO_SOLTADO = 42;
constexpr int32_t EVENTO_OBJETO_COGIDO = 43;
constexpr int32_t EVENTO_VA_A_PASARSE = 44;
constexpr int32_t EVENTO_PASADO = 45;
constexpr uint32_t CRIATURA_SIN_CUADRICULA = 0x4;
constexpr int32_t CAMINO_SOLTAR = 4;
constexpr int32_t IDENTIDAD_FRANCOTIRADOR = 2, IDENTIDAD_MIRELDA = 7;
constexpr int32_t IDENTIDAD_PERRO = 9, IDENTIDAD_10 = 10;
constexpr uint32_t FLAGS_TRAJE_PUESTO = 0x20 | 0x40 | 0x100;
constexpr int32_t TIPO_ALIADO_SCRIPT = 28;
const char* const PARTE_FUSIL = "fusil";

// The weapon square of a scripted ally: the grid graphic, its cell and the weapon kind expected.
struct CeldaArma {
    int32_t grafico;
    int32_t columna;
    int32_t fila;
    int32_t tipo;
};
constexpr CeldaArma CELDAS_ARMA[] = {{2, 0, 0, OBJ_RIFLE}, {3, 0, 0, OBJ_PISTOLA}, {4, 0, 0, OBJ_BAZOOKA}};

bool LlevaFusilVisible(const Bicho* b)
{
    const int32_t identidad = GetIdentidadPorNombre(b->GetNombre());
    return identidad == IDENTIDAD_FRANCOTIRADOR || identidad == IDENTIDAD_MIRELDA;
}

// The rifle part shows while a sniper or Mirelda carries a sniper rifle.
void FusilAlCoger(Bicho* portador, const Bicho* objeto)
{
    if (objeto->GetTipoCompor() == OBJ_RIFLE_FRANCO && LlevaFusilVisible(portador))
        portador->PonModeloArma(PARTE_FUSIL);
}

void FusilAlSoltar(Bicho* portador, const Bicho* objeto)
{
    if (objeto->GetTipoCompor() != OBJ_RIFLE_FRANCO || !LlevaFusilVisible(portador)) return;
    if (portador->GetObjetosPortados() == nullptr || portador->GetObjetosPortados()->CuentaTipo(OBJ_RIFLE_FRANCO) == 0)
        portador->QuitaModeloArma(PARTE_FUSIL);
}

void AvisaPeso(Bicho* b, int32_t gramos, bool anade)
{
    if (b->GetCompor() == nullptr) return;
    if (anade) {
        b->GetCompor()->AlAnadirObjeto(gramos);
    } else {
        b->GetCompor()->AlQuitarObjeto(gramos);
    }
}

void Oculta(Bicho* objeto)
{
    objeto->PonVisible(0);
    objeto->SetDibujado(0);
    if (objeto->GetAnimador() != nullptr) {
        objeto->GetAnimador()->SetActivo(false);
    } else if (objeto->GetObjetoMundo() != nullptr) {
        objeto->GetObjetoMundo()->SetVisible(false);
    }
}

// An allied snow suit handed to a squad member who wears nothing is put on at once.
bool SePoneElTraje(Bicho* objeto, Bicho* receptor)
{
    if (objeto->GetTipoCompor() != OBJ_TRAJE || GetPalabraObjeto(objeto, 0) != TRAJE_NIEVE_ALIADO) return false;
    if (!EsMiembroComando(receptor)) return false;
    const int32_t identidad = GetIdentidadBicho(receptor);
    if (identidad == IDENTIDAD_PERRO || identidad == IDENTIDAD_10) return false;
    ServiciosPersonajeBicho& s = GetServiciosPersonajeBicho();
    if ((s.GetFlagsTrajeUsuario(receptor) & FLAGS_TRAJE_PUESTO) != 0) return false;
    return s.PonTrajeUsuario(receptor, objeto) == 0;
}

}  // namespace

bool Bicho::CabeObjeto(Bicho* objeto)
{
    if (mochila == nullptr) return false;
    if (Bicho* pila = BuscaPilaParaObjeto(objeto)) return PuedenFusionarseObjetos(objeto, pila);
    int32_t columna = 0, fila = 0;
    uint8_t girado = 0;
    return mochila->BuscaHueco(objeto, &columna, &fila, &girado);
}

int32_t Bicho::CogeObjeto(Bicho* objeto, uint8_t forzado, int32_t columna, int32_t fila)
{
    if (objeto == nullptr) return 0;
    // A character given an item before it carried anything (a patrol's soldier handed his uniform
    // and weapon as he is made) gets its carried list now: left out, the item would stay lying in
    // the world at his feet.
    if (CreaObjetosPortadosSiFalta() != 0) return 1;
    if (objetosPortados->Anade(objeto) == 0) objeto->RecibeEvento(EVENTO_OBJETO_COGIDO, nullptr);
    if (mochila != nullptr && !objeto->IsEstado(PALABRA_CRIATURA, CRIATURA_SIN_CUADRICULA)) {
        // A failed placement leaves the item carried without a cell.
        if (columna == -1) {
            mochila->PonEnHueco(objeto, forzado);
        } else {
            mochila->PonEnCelda(objeto, columna, fila, 0);
        }
    }
    AvisaPeso(this, objeto->pesoEnGramos, true);
    FusilAlCoger(this, objeto);
    return 0;
}

int32_t Bicho::QuitaObjeto(Bicho* objeto)
{
    if (objeto == nullptr || objetosPortados == nullptr) return 0;
    objetosPortados->QuitaSinRestaurar(objeto);
    objeto->RecibeEvento(EVENTO_OBJETO_SOLTADO, nullptr);
    if (mochila != nullptr) mochila->Quita(objeto);
    AvisaPeso(this, objeto->pesoEnGramos, false);
    FusilAlSoltar(this, objeto);
    return 0;
}

int32_t Bicho::DejaObjetoEnSuelo(Bicho* objeto)
{
    if (objeto == nullptr || objetosPortados == nullptr) return 0;
    Vector3D punto = posicion;
    PoligonoMapa* suelo = poligono;
    if (!BuscaPuntoAproximacionBicho(this, objeto, &punto, &suelo, CAMINO_SOLTAR, nullptr, true, 0)) {
        punto = posicion;
        suelo = poligono;
    }
    objetosPortados->Quita(objeto, punto, suelo, escenario);
    objeto->RecibeEvento(EVENTO_OBJETO_SOLTADO, nullptr);
    AvisaPeso(this, objeto->pesoEnGramos, false);
    if (mochila != nullptr) mochila->Quita(objeto);
    FusilAlSoltar(this, objeto);
    return 0;
}

int32_t Bicho::SacaObjetoDeGrupo(Bicho* objeto, float x, float y, float z, PoligonoMapa* suelo, int32_t escena)
{
    if (objeto == nullptr || objetosPortados == nullptr) return 0;
    objetosPortados->Quita(objeto, {x, y, z}, suelo, escena);
    objeto->RecibeEvento(EVENTO_OBJETO_SOLTADO, nullptr);
    AvisaPeso(this, objeto->pesoEnGramos, false);
    if (mochila != nullptr) mochila->Quita(objeto);
    FusilAlSoltar(this, objeto);
    return 0;
}

int32_t Bicho::SueltaYOculta(Bicho* objeto)
{
    const int32_t r = DejaObjetoEnSuelo(objeto);
    if (objeto != nullptr) Oculta(objeto);
    return r;
}

int32_t Bicho::SacaObjetoOculto(Bicho* objeto, float x, float y, float z, PoligonoMapa* suelo, int32_t escena)
{
    const int32_t r = SacaObjetoDeGrupo(objeto, x, y, z, suelo, escena);
    if (objeto != nullptr) Oculta(objeto);
    return r;
}

int32_t Bicho::PasaObjetoACelda(Bicho* objeto, Bicho* receptor, int32_t columna, int32_t fila, uint8_t girado)
{
    if (objeto == nullptr || receptor == nullptr || objetosPortados == nullptr) return 1;
    if (objetosPortados->BuscaEntrada(objeto) == nullptr) return 1;
    objeto->RecibeEvento(EVENTO_VA_A_PASARSE, receptor);
    if (receptor->objetosPortados == nullptr || objetosPortados->PasaA(receptor->objetosPortados.get(), objeto) != 0)
        return 1;
    if (mochila != nullptr) mochila->Quita(objeto);
    if (receptor->mochila != nullptr) receptor->mochila->PonEnCelda(objeto, columna, fila, girado);
    AvisaPeso(this, objeto->pesoEnGramos, false);
    AvisaPeso(receptor, objeto->pesoEnGramos, true);
    objeto->RecibeEvento(EVENTO_PASADO, nullptr);
    FusilAlSoltar(this, objeto);
    FusilAlCoger(receptor, objeto);
    if (SePoneElTraje(objeto, receptor)) {
        receptor->QuitaObjeto(objeto);
        BorraBichoMundo(objeto);
    }
    return 0;
}

bool Bicho::PasaObjetoA(Bicho* objeto, Bicho* receptor)
{
    if (receptor == nullptr || receptor->mochila == nullptr) return false;
    int32_t columna = 0, fila = 0;
    uint8_t girado = 0;
    if (!receptor->mochila->BuscaHueco(objeto, &columna, &fila, &girado)) return false;
    PasaObjetoACelda(objeto, receptor, columna, fila, 0);
    return true;
}

int32_t Bicho::PasaObjetosA(Bicho* receptor)
{
    const int32_t n = GetNumObjetos();
    if (n == 0) return -1;
    int32_t pasados = 0;
    for (int32_t i = 0; i < n; ++i) {
        Bicho* primero = objetosPortados->GetPrimero();
        if (primero == nullptr || receptor == nullptr || receptor->mochila == nullptr) break;
        int32_t columna = 0, fila = 0;
        uint8_t girado = 0;
        // An item that does not fit stays first: the later passes try it again.
        if (receptor->mochila->BuscaHueco(primero, &columna, &fila, &girado) &&
            PasaObjetoACelda(primero, receptor, columna, fila, 0) == 0)
            ++pasados;
    }
    return pasados;
}

void Bicho::MueveEnMochila(Bicho* objeto, int32_t columna, int32_t fila, uint8_t girado)
{
    if (mochila != nullptr) mochila->MueveCelda(objeto, columna, fila, girado);
}

Bicho* Bicho::BuscaObjetoDeTipo(int32_t tipo)
{
    return objetosPortados != nullptr ? objetosPortados->BuscaPorTipo(tipo, nullptr) : nullptr;
}

bool Bicho::TieneObjetoDeTipo(int32_t tipo) { return objetosPortados != nullptr && objetosPortados->TieneTipo(tipo); }

int32_t Bicho::CuentaObjetosDeTipo(int32_t tipo)
{
    return objetosPortados != nullptr ? objetosPortados->CuentaTipo(tipo) : 0;
}

int32_t Bicho::GetNumObjetos() { return objetosPortados != nullptr ? objetosPortados->Cuenta() : 0; }

void Bicho::MarcaEntradaEnPortador(bool marca)
{
    if (portador != nullptr && portador->objetosPortados != nullptr)
        portador->objetosPortados->MarcaEntrada(this, marca);
}

bool Bicho::GetMarcaEntradaEnPortador()
{
    return portador != nullptr && portador->objetosPortados != nullptr &&
           portador->objetosPortados->IsEntradaMarcada(this);
}

void Bicho::CreaMochilaPorDefecto()
{
    if (bandoDefinido != BANDO_ALIADO || mochila != nullptr || objetosPortados != nullptr) return;
    const MochilaAliado m = GetMochilaPorDefectoAliadoPorNombre(GetNombre());
    if (m.grafico == GRAFICO_MOCHILA_NINGUNO) return;
    if (CreaObjetosPortadosSiFalta()) return;
    // A backpack whose initialisation fails is never installed.
    mochila.reset(CreaMochila(m.columnas, m.filas, m.grafico));
}

bool Bicho::TieneArmaEnCelda()
{
    if (tipoCompor != TIPO_ALIADO_SCRIPT || mochila == nullptr) return false;
    for (const CeldaArma& c : CELDAS_ARMA) {
        if (c.grafico != mochila->GetGrafico()) continue;
        const CeldaMochila* celda = mochila->GetCeldaEn(c.columna, c.fila);
        return celda != nullptr && celda->objeto != nullptr && celda->objeto->tipoCompor == c.tipo;
    }
    return false;
}

int32_t ColocaObjetoEnPortador(Bicho* portador, Bicho* bicho)
{
    if (portador == nullptr || bicho == nullptr) return 1;
    if (portador->GetHabitaculo() != nullptr || portador->GetObjetosPortados() == nullptr) return 1;
    if (bicho->GetDimCuadricula() != nullptr) return portador->CogeObjeto(bicho, 0, -1, 0);
    return portador->GetObjetosPortados()->Anade(bicho);
}
