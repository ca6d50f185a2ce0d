// The network turn loop's two costs. The world check of one turn: the check words of a block of
// 2,000 objects (16 bytes each), beside memcpy of the same bytes, the memory-bandwidth limit. And
// the latency of one turn at a cushion of 3 between a host and a client over ENet on 127.0.0.1 (the
// updates of both peers until each has run one more turn), beside one ENet round trip of a small
// message between the same two peers.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <vector>

#include "EngineGrafico/Grafico2D/BufferBytes.h"
#include "base/ChecksumXOR.h"
#include "net/ConexionRed.h"
#include "net/GestorMensajesRed.h"
#include "net/PartidaRed.h"
#include "platform/Red.h"

namespace {

constexpr int32_t kObjetos = 2000, kBytesObjeto = 16;

std::vector<uint8_t> Bloque()
{
    std::vector<uint8_t> b(size_t(kObjetos) * kBytesObjeto);
    for (size_t i = 0; i < b.size(); ++i) b[i] = uint8_t(i * 31 + 7);
    return b;
}

void BM_ChecksumMundo2000(benchmark::State& state)
{
    const std::vector<uint8_t> bloque = Bloque();
    uint32_t a = 0, b = 0;
    for (auto _ : state) {
        ChecksumXOR(bloque.data(), bloque.size(), a, b, false);
        benchmark::DoNotOptimize(a);
        benchmark::DoNotOptimize(b);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(bloque.size()));
}
BENCHMARK(BM_ChecksumMundo2000);

void BM_Memcpy2000(benchmark::State& state)
{
    const std::vector<uint8_t> bloque = Bloque();
    std::vector<uint8_t> copia(bloque.size());
    for (auto _ : state) {
        std::memcpy(copia.data(), bloque.data(), bloque.size());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(bloque.size()));
}
BENCHMARK(BM_Memcpy2000);

// A mission that does nothing: the turn loop's own cost alone.
struct JuegoVacio : JuegoRed {
    bool HayMision() override { return true; }
    bool DescuentaPausa() override { return true; }
    void ActualizaMision(bool) override {}
    int32_t GetNumOrdenesPendientes() override { return 0; }
    uint32_t GetBytesOrdenesPendientes() override { return 0; }
    void VuelcaOrdenes(BufferBytes&) override {}
    int32_t AplicaOrdenes(BufferBytes&, int32_t cuenta) override { return cuenta; }
    bool BloqueMundo(std::vector<uint8_t>& bloque, std::vector<std::string>& nombres) override
    {
        bloque.assign(16, 0);
        nombres = {"M"};
        return true;
    }
    void ChecksumDatos(uint32_t& a, uint32_t& b) override { a = b = 0; }
    bool GrabaPartida(const char*) override { return true; }
    bool CargaPartida(const char*) override { return true; }
    bool ReiniciaMision() override { return true; }
    bool IsTeclasDesarrollo() override { return false; }
    void CambiaOpcionDepuracion(int32_t, int32_t) override {}
    int32_t GetOpcionDepuracion(int32_t) override { return 0; }
    void LanzaEvento(int32_t) override {}
    void ActualizaChichinabos() override {}
    void Sale() override {}
};

uint16_t PuertoLibre()
{
    const int s = socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t largo = sizeof a;
    uint16_t puerto = 0;
    if (s >= 0 && bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 &&
        getsockname(s, reinterpret_cast<sockaddr*>(&a), &largo) == 0)
        puerto = ntohs(a.sin_port);
    if (s >= 0) close(s);
    return puerto;
}

// A host and a client joined over ENet on 127.0.0.1; false when they could not meet.
struct ParENet {
    std::unique_ptr<ConexionRed> anfitrion, cliente;
    bool Monta()
    {
        plataforma::AjustesRed ajustes;
        ajustes.direccionesBusqueda = {"127.0.0.1"};
        ajustes.direccionEscucha = "127.0.0.1";
        ajustes.puertoBusqueda = PuertoLibre();
        auto fabrica = [ajustes] {
            std::string error;
            return plataforma::CreaServicioRedENet(ajustes, ConexionRed::kIdPrograma, error);
        };
        anfitrion = std::make_unique<ConexionRed>(fabrica);
        cliente = std::make_unique<ConexionRed>(fabrica);
        for (ConexionRed* c : {anfitrion.get(), cliente.get()})
            if (c->Crea() != 0 || c->ConectaProveedor(ConexionRed::PROVEEDOR_TCPIP, "") != 0) return false;
        if (anfitrion->CreaSesion("(A)", "A", 0, 0, 0) != 0 || cliente->BuscaSesiones() != 0) return false;
        for (int i = 0; i < 20000 && cliente->GetNumSesiones() == 0; ++i) anfitrion->Recibe(), cliente->Recibe();
        if (cliente->GetNumSesiones() == 0 || cliente->UneSesion(0, "B") != 0) return false;
        for (int i = 0; i < 20000; ++i) {
            anfitrion->Recibe();
            cliente->Recibe();
            if (anfitrion->GetGestor()->GetNumJugadores() == 2 && cliente->GetGestor()->GetNumJugadores() == 2)
                return true;
        }
        return false;
    }
};

void BM_VueltaENetColchon3(benchmark::State& state)
{
    ParENet par;
    if (!par.Monta()) {
        state.SkipWithError("the two peers did not meet over ENet");
        return;
    }
    JuegoVacio ja, jc;
    PartidaRed pa(*par.anfitrion, nullptr), pc(*par.cliente, nullptr);
    pa.SetJuego(&ja);
    pc.SetJuego(&jc);
    for (PartidaRed* p : {&pa, &pc}) {
        p->SetColchon(3);
        p->SetOpcionesCRC(true, false);
        p->IniciaJuegoRed();
    }
    for (auto _ : state) {
        const int32_t a = pa.GetVuelta(), c = pc.GetVuelta();
        while (pa.GetVuelta() == a || pc.GetVuelta() == c) {
            pa.FinVuelta();
            pc.FinVuelta();
        }
    }
    state.counters["vueltas"] = pa.GetVuelta();
}
BENCHMARK(BM_VueltaENetColchon3)->UseRealTime();

void BM_IdaVueltaENet(benchmark::State& state)
{
    ParENet par;
    if (!par.Monta()) {
        state.SkipWithError("the two peers did not meet over ENet");
        return;
    }
    GestorMensajesRed& ga = *par.anfitrion->GetGestor();
    GestorMensajesRed& gc = *par.cliente->GetGestor();
    auto m = MensajeRed::DeTurno(PAUSAR_JUEGO, 0);
    for (auto _ : state) {
        // Client to host, and the host's broadcast back.
        gc.Envia(*m);
        std::unique_ptr<MensajeRed> llegado;
        while (!llegado) par.anfitrion->Recibe(), llegado = ga.SacaMensaje();
        llegado->SetConfirmado(true);
        ga.EnviaATodos(*llegado);
        while (ga.SacaMensaje()) {}
        std::unique_ptr<MensajeRed> vuelto;
        while (!vuelto) par.cliente->Recibe(), vuelto = gc.SacaMensaje();
    }
}
BENCHMARK(BM_IdaVueltaENet)->UseRealTime();

}  // namespace
